# Writes rotterdam.csv, the first 1500 rows of survival::rotterdam, and prints the figures that the
# tests expect (R 4.2.2, survival 3.5). Deaths are 3% of the first 1000 rows.
suppressMessages(library(survival))
options(digits = 12)
r <- with(rotterdam[1:1500, ], data.frame(DTIME = dtime, DEATH = death, YEAR = year, AGE = age,
                                          NODES = nodes, PGR = pgr, ER = er))
write.csv(r, "rotterdam.csv", row.names = FALSE, quote = FALSE)
first <- r[1:1000, ]

# The log-likelihoods of the normal and lognormal fits without the 2 pi and Jacobian terms.
without_constants <- function(fit) {
    complete <- fit$y[, 2] == 1
    jacobian <- if (fit$dist == "lognormal") sum(log(fit$y[complete, 1])) else 0
    fit$loglik + sum(complete) * log(2 * pi) / 2 + jacobian
}
# survreg's default tolerance leaves the gaussian constant short in its seventh digit; the figures
# are those of a tighter one, and the iterations those of the default.
for (dist in c("lognormal", "gaussian")) {
    iterations <- survreg(Surv(DTIME, DEATH) ~ YEAR + AGE + NODES + PGR, first, dist = dist)$iter
    fit <- survreg(Surv(DTIME, DEATH) ~ YEAR + AGE + NODES + PGR, first, dist = dist, y = TRUE,
                   control = survreg.control(rel.tolerance = 1e-14, iter.max = 100))
    cat("\n== first 1000,", dist, "in", iterations, "iterations\n")
    print(coef(fit)); print(sqrt(diag(vcov(fit))))
    cat("sigma", fit$scale, "se", fit$scale * sqrt(vcov(fit)["Log(scale)", "Log(scale)"]), "\n")
    print(without_constants(fit))
}

for (init in list(c(1, -1, .5, 0, 0), rep(.01, 5), c(0, 0, 0, .01, -.01))) {
    fit <- coxph(Surv(DTIME, DEATH) ~ YEAR + AGE + NODES + PGR + ER, r, ties = "breslow",
                 init = init)
    cat("\n== cox from", init, "in", fit$iter, "iterations\n")
    print(summary(fit)$coefficients[, c(1, 3, 4)]); print(vcov(fit)); print(fit$loglik)
}
null <- coxph(Surv(DTIME, DEATH) ~ YEAR + AGE + NODES + PGR + ER, r, ties = "breslow")$loglik[1]
cat("\n== cox null model", null, "\n")
