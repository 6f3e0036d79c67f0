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

# Pulse by smoking (Heavy, Never, Occas, Regul) and sex (Female, Male), exercise (Freq, None, Some)
# nested in smoking, without the cases that lack one of these or Height, and the cells Heavy/None and
# Regul/None. Occas/None has one man and no woman.
v <- na.omit(MASS::survey[, c("Sex", "Smoke", "Exer", "Pulse", "Height")])
v <- v[!(v$Exer == "None" & v$Smoke %in% c("Heavy", "Regul")), ]
# NONE adds 100 where the exercise is None, which the comparisons of the sexes cancel.
w(data.frame(SMOKE = as.integer(v$Smoke), SEX = as.integer(v$Sex), EXER = as.integer(v$Exer),
             PULSE = v$Pulse, NONE = 100 * (v$Exer == "None") + v$Pulse / 10), "effects_survey")

# The sexes are compared on the smoking-exercise combinations that both have, the exercise levels
# of each smoking level averaged first; smoking over the same combinations, both sexes alike.
library(car)
v$cell <- interaction(v$Smoke, v$Exer, v$Sex, drop = TRUE, sep = "/")
fit <- lm(Pulse ~ 0 + cell, v)
cells <- levels(v$cell)
common <- function(s) Filter(function(e) all(paste(s, e, levels(v$Sex), sep = "/") %in% cells),
                             levels(v$Exer))
by_sex <- function(s, sex) {
  L <- setNames(numeric(length(cells)), cells)
  L[paste(s, common(s), sex, sep = "/")] <- 1 / length(common(s))
  L
}
smokes <- levels(v$Smoke)
female <- sapply(smokes, by_sex, sex = "Female")
male <- sapply(smokes, by_sex, sex = "Male")
sexes <- t(male - female)
test <- function(L) print(signif(unlist(linearHypothesis(fit, L)[2, c("Sum of Sq", "F", "Pr(>F)")]), 7))
test(colMeans(sexes))                                # SEX
test(sexes[1:3, ] - rep(sexes[4, ], each = 3))       # SMOKE x SEX
both <- t(male + female) / 2
test(both[1:3, ] - rep(both[4, ], each = 3))         # SMOKE
print(signif(colMeans(t(female)) %*% coef(fit), 7))  # mean of the women
print(signif(both %*% coef(fit), 7))                 # means of smoking
