# Writes the data sets of the ANOVA tests that come from R packages, coded as the tests read them.
# Run from tests/data/anova: Rscript figures.R
w <- function(d, name) write.csv(d, paste0(name, ".csv"), quote = FALSE, row.names = FALSE, na = "")

w(data.frame(CYL = match(mtcars$cyl, c(4, 6, 8)), GEAR = mtcars$gear - 2, MPG = mtcars$mpg),
  "effects_mtcars")

s <- carData::Salaries
w(data.frame(RANK = as.integer(s$rank), DISCIPLINE = as.integer(s$discipline),
             SALARY = s$salary / 1000, PHD = s$yrs.since.phd), "comparisons_salaries")

b <- carData::BEPS
w(data.frame(VOTE = as.integer(b$vote), GENDER = as.integer(b$gender), KENNEDY = b$Kennedy,
             AGE = b$age), "effects_beps")
