# Writes gbsg.csv, rossi.csv, rossi_dates.csv, stanford2.csv, melanoma.csv and kidney.csv, and
# prints the figures that the tests expect (R 4.2.2, survival 3.5, MASS, carData).
suppressMessages({library(survival); library(MASS); library(carData)})
options(digits = 10)
out <- function(x, file) write.csv(x, file, row.names = FALSE, quote = FALSE, na = "")

gbsg_ <- with(gbsg, data.frame(TIME = rfstime, STATUS = status, AGE = age, SIZE = size,
                               NODES = nodes, PGR = pgr))
rossi <- with(Rossi, data.frame(WEEK = week, ARREST = arrest, FIN = as.integer(fin == "yes"),
                                AGE = age, PRIO = prio, MAR = as.integer(mar)))
stanford <- with(stanford2, data.frame(TIME = time, STATUS = status, AGE = age, T5 = t5))
melanoma <- with(Melanoma, data.frame(TIME = time, STATUS = status, THICKNESS = thickness,
                                      AGE = age))
kidney_ <- with(kidney, data.frame(TIME = time, STATUS = status, AGE = age, SEX = sex,
                                   DISEASE = as.integer(disease)))
# Rossi's weeks as dates: starts through 1999, ends 7 days a week later, years of two digits.
start <- as.Date("1999-01-01") + (seq_len(nrow(rossi)) * 7) %% 365
end <- start + 7 * rossi$WEEK
part <- function(d, f) as.integer(format(d, f))
dates <- data.frame(BMONTH = part(start, "%m"), BDAY = part(start, "%d"),
                    BYEAR = part(start, "%y"), EMONTH = part(end, "%m"), EDAY = part(end, "%d"),
                    EYEAR = part(end, "%y"), rossi[, c("ARREST", "FIN", "AGE", "PRIO")])
out(gbsg_, "gbsg.csv"); out(rossi, "rossi.csv"); out(dates, "rossi_dates.csv")
out(stanford, "stanford2.csv"); out(melanoma, "melanoma.csv"); out(kidney_, "kidney.csv")

# The log-likelihoods of the normal and lognormal fits without the 2 pi and Jacobian terms.
without_constants <- function(fit) {
    y <- fit$y
    complete <- y[, 2] == 1
    jacobian <- if (fit$dist == "lognormal") sum(log(y[complete, 1])) else 0
    fit$loglik + sum(complete) * log(2 * pi) / 2 + jacobian
}
show <- function(title, fit) {
    cat("\n==", title, "\n")
    print(coef(fit)); print(sqrt(diag(vcov(fit)))); print(fit$loglik)
    if (inherits(fit, "survreg") && fit$dist != "exponential") print(without_constants(fit))
    if (nrow(vcov(fit)) > length(coef(fit))) {
        cat("scale", fit$scale, "se", fit$scale * sqrt(vcov(fit)["Log(scale)", "Log(scale)"]), "\n")
    }
    if (length(fit$loglik) == 2) cat("chisq", 2 * diff(fit$loglik), "\n")
}
show("gbsg lognormal", survreg(Surv(TIME, STATUS) ~ AGE + SIZE + NODES + PGR, gbsg_,
                               dist = "lognormal",
                                y = TRUE))
show("rossi lognormal", survreg(Surv(WEEK, ARREST) ~ FIN + AGE + PRIO, rossi, dist = "lognormal",
                                y = TRUE))
show("rossi normal", survreg(Surv(WEEK, ARREST) ~ FIN + AGE + PRIO, rossi, dist = "gaussian", y = TRUE))
show("stanford2 exponential", survreg(Surv(TIME, STATUS) ~ AGE + T5, stanford,
                                      dist = "exponential"))
mel <- subset(melanoma, STATUS != 3)
show("melanoma normal", survreg(Surv(TIME, STATUS == 1) ~ THICKNESS + AGE, mel, dist = "gaussian", y = TRUE))
show("kidney cox from .5", coxph(Surv(TIME, STATUS) ~ AGE + SEX + DISEASE, kidney_,
                                 ties = "breslow", init = rep(0.5, 3)))
by_mar <- sapply(1:2, function(m) coxph(Surv(WEEK, ARREST) ~ FIN + AGE + PRIO,
                                        subset(rossi, MAR == m), ties = "breslow")$loglik[2])
cat("\n== rossi cox by mar", by_mar, sum(by_mar), "\n")
show("rossi cox", coxph(Surv(WEEK, ARREST) ~ FIN + AGE + PRIO, rossi, ties = "breslow"))
valid <- part(end, "%Y") == 1999
cat("\n== rossi dates: valid", sum(valid), "invalid", sum(!valid), "\n")
show("rossi dates cox", coxph(Surv(WEEK, ARREST) ~ FIN + AGE + PRIO, rossi[valid, ],
                              ties = "breslow"))
