# Simulated survival with a calendar year among the predictors; writes years.csv.
# Reference figures: coxph(Surv(TIME, DIED) ~ YEAR + DOSE, data = y, ties = "breslow"),
# and survfit of that fit at the means of YEAR and DOSE (R 4.2.2, survival 3.5).
set.seed(2027)
n <- 200
year <- sample(1950:2020, n, replace = TRUE)
dose <- round(runif(n, 0, 10), 1)
rate <- exp(0.12 * (year - 1985) + 0.1 * dose) / 500
time <- round(rexp(n, rate)) + 1
cens <- round(runif(n, 0, 2000)) + 1
died <- as.integer(time <= cens)
time <- pmin(time, cens)
y <- data.frame(TIME = time, DIED = died, YEAR = year, DOSE = dose)
write.csv(y, "years.csv", row.names = FALSE, quote = FALSE)
