# R 4.2.2 with MASS: how aids2.csv and three7.csv were made, and the figures that the tests of the
# log-linear module take from titanic.csv, aids2.csv and three7.csv.

# aids2.csv: MASS::Aids2 as raw data, one case per patient.
a <- MASS::Aids2
aids2 <- data.frame(STATE = ifelse(a$state == "NSW", 1, 2), SEX = as.integer(a$sex),
                    STATUS = as.integer(a$status), HS = ifelse(a$T.categ == "hs", 1, 2),
                    AGE = ifelse(a$age >= 35, 2, 1), EARLY = ifelse(a$diag < median(a$diag), 1, 2),
                    SURV = ifelse(a$death - a$diag > 365, 2, 1))
# write.csv(aids2, "aids2.csv", row.names = FALSE, quote = FALSE)

# three7.csv: 3^7 counts in cell order, the first factor varying fastest.
set.seed(7)
g <- expand.grid(rep(list(0:2), 7))
eta <- 2.5 + 0.8 * ((g[, 1] + g[, 2] + g[, 3] + g[, 4]) %% 3 == 0) + 0.3 * g[, 5] * g[, 6]
# write.csv(data.frame(COUNT = rpois(nrow(g), exp(eta))), "three7.csv", row.names = FALSE,
#           quote = FALSE)

# Tests of k-factor, partial and marginal association: differences of converged fits.
fit <- function(t, margins) {
  e <- if (length(margins) == 0) array(sum(t) / length(t), dim(t)) else
    loglin(t, margins, eps = 1e-10, iter = 10000, fit = TRUE, print = FALSE)$fit
  ok <- t > 0 & e > 0
  c(G2 = 2 * sum(t[ok] * log(t[ok] / e[ok])), X2 = sum(((t - e)^2 / e)[e > 0]))
}
associations <- function(t) {
  n <- length(dim(t))
  lower <- fit(t, list())
  for (k in 1:n) {
    upper <- if (k < n) fit(t, combn(n, k, simplify = FALSE)) else c(G2 = 0, X2 = 0)
    cat(sprintf("K = %d: G2 %.10f X2 %.10f\n", k, lower[1] - upper[1], lower[2] - upper[2]))
    lower <- upper
  }
  for (k in 1:(n - 1)) {
    effects <- combn(n, k, simplify = FALSE)
    all <- fit(t, effects)
    for (i in seq_along(effects)) {
      e <- effects[[i]]
      partial <- fit(t, effects[-i])[1] - all[1]
      marginal <- if (k == 1) partial else
        fit(t, combn(e, k - 1, simplify = FALSE))[1] - fit(t, list(e))[1]
      df <- prod(dim(t)[e] - 1)
      cat(sprintf("%s: df %d partial %.10f p %.10f marginal %.10f p %.10f\n", paste(e, collapse = ""),
                  df, partial, pchisq(partial, df, lower.tail = FALSE), marginal,
                  pchisq(marginal, df, lower.tail = FALSE)))
    }
  }
}
associations(Titanic + 0.5)
associations(table(aids2) + 0.5)

# All two-factor terms of Titanic, fitted to the cells that are fitted at all: the four crew
# children declared structural zeros, with 0.5 added to the others; and without delta, where
# the empty Class x Age margin forces the same four cells to 0.
titanic <- as.data.frame(Titanic)
fitted_cells <- !(titanic$Class == "Crew" & titanic$Age == "Child")
with_delta <- glm(Freq + 0.5 ~ (Class + Sex + Age + Survived)^2, poisson, titanic[fitted_cells, ])
without <- glm(Freq ~ (Class + Sex + Age + Survived)^2, poisson, titanic[fitted_cells, ])
for (m in list(with_delta, without)) {
  print(c(G2 = deviance(m), df = df.residual(m), X2 = sum(residuals(m, "pearson")^2)))
}
# 107.8629 10 103.7105, and 116.5880 10 109.6462.
# With the default criterion the fit takes 13 cycles ("13 iterations: deviation 0.009917005"),
# G2 116.588 and X2 109.6429 over the cells with E > 0:
loglin(Titanic, combn(4, 2, simplify = FALSE), eps = 0.01, iter = 50, fit = TRUE)

# The automatic selection on Titanic without delta: the model of all three-factor terms and the
# one it ends with, each on the cells that its empty margins do not force to 0.
forced <- function(margins) {
  zero <- rep(FALSE, nrow(titanic))
  for (m in margins) zero <- zero | ave(titanic$Freq, titanic[, m], FUN = sum) == 0
  zero
}
all_three <- forced(list(c(1, 2, 3), c(1, 2, 4), c(1, 3, 4), c(2, 3, 4)))
selected <- forced(list(c(1, 2, 3), c(1, 2, 4), c(1, 3, 4)))
df.residual(glm(Freq ~ (Class + Sex + Age + Survived)^3, poisson, titanic[!all_three, ]))  # 0
m <- glm(Freq ~ Class * Sex * Age + Class * Sex * Survived + Class * Age * Survived, poisson,
         titanic[!selected, ])
c(deviance(m), df.residual(m))  # 1.685397 on 1 df, leaving out 8 cells

# The models of all effects of order 1, 2 and 3 of three7.csv plus 0.5; the four-factor margins
# would need 35 x 81 cells.
three7 <- array(read.csv("three7.csv")$COUNT, rep(3, 7)) + 0.5
for (k in 1:3) {
  l <- loglin(three7, combn(7, k, simplify = FALSE), eps = 1e-10, iter = 10000, print = FALSE)
  print(c(k = k, G2 = l$lrt, df = l$df))
}
# 13080.7843 on 2172, 10842.6615 on 2088 and 10556.8060 on 1808 df.

# cars93.csv: MASS::Cars93 as raw data, one case per car; the codes follow R's level order
# (TYPE Compact, Large, Midsize, Small, Sporty, Van; AIRBAGS Driver & Passenger, Driver only,
# None; ORIGIN USA, non-USA).
k <- MASS::Cars93
cars93 <- data.frame(TYPE = as.integer(k$Type), AIRBAGS = as.integer(k$AirBags),
                     ORIGIN = as.integer(k$Origin))
# write.csv(cars93, "cars93.csv", row.names = FALSE, quote = FALSE)

# Marginal association without delta in the effect's own marginal table: the model of its
# sub-effects against that table, on the cells that the empty margins of the sub-effects do not
# force to 0. Cars93 has empty TYPE x AIRBAGS and TYPE x ORIGIN cells, Titanic an empty
# Class x Age cell.
marginal <- function(t, e) {
  m <- as.data.frame(margin.table(t, e))
  names(m)[seq_along(e)] <- paste0("F", seq_along(e))
  forced <- rep(FALSE, nrow(m))
  for (s in combn(seq_along(e), length(e) - 1, simplify = FALSE))
    forced <- forced | ave(m$Freq, m[, s], FUN = sum) == 0
  g <- glm(if (length(e) == 2) Freq ~ F1 + F2 else Freq ~ (F1 + F2 + F3)^2, poisson,
           m[!forced, ])
  cat(sprintf("%s: G2 %.7f df %d p %.7g\n", paste(e, collapse = ""), deviance(g), df.residual(g),
              pchisq(deviance(g), df.residual(g), lower.tail = FALSE)))
}
for (e in combn(3, 2, simplify = FALSE)) marginal(table(cars93), e)
for (k in 2:3) for (e in combn(4, k, simplify = FALSE)) marginal(Titanic, e)
# 12: G2 39.4902658 df 10 p 2.082902e-05; 13: 18.3617931 df 5 p .00252554;
# 23: .4810516 df 2 p .7862144. Titanic: 13: 148.3272817 df 3; 123: 4.6865463 df 2 p .09601286;
# 134: 29.2062869 df 2 p 4.549204e-07; 124: 65.1798310 df 3.
