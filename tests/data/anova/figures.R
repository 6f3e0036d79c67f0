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

# Log sizes of the same trees on the first four days of 1988 (A) and of 1989 (B), as two measures
# on each occasion.
wide <- function(d, prefix) {
  r <- reshape(d[, c("tree", "Time", "size", "treat")], idvar = c("tree", "treat"),
               timevar = "Time", direction = "wide")
  names(r)[3:ncol(r)] <- paste0(prefix, seq_len(ncol(r) - 2))
  r
}
k <- merge(wide(MASS::Sitka, "A"), wide(MASS::Sitka89, "B"), by = c("tree", "treat"))
k <- k[order(k$tree), ]
w(data.frame(TREAT = as.integer(k$treat), A1 = k$A1, B1 = k$B1, A2 = k$A2, B2 = k$B2, A3 = k$A3,
             B3 = k$B3, A4 = k$A4, B4 = k$B4), "effects_sitka")
