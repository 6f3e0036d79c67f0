# Writes veteran_squamous.csv and ovarian.csv, and prints the figures that the plot tests check.
library(survival)
squamous <- veteran[veteran$celltype == "squamous", ]
write.csv(data.frame(TIME = squamous$time, STATUS = squamous$status),
          "veteran_squamous.csv", row.names = FALSE, quote = FALSE)
write.csv(data.frame(TIME = ovarian$futime, STATUS = ovarian$fustat),
          "ovarian.csv", row.names = FALSE, quote = FALSE)

# Classes of 100 days: [0, 100) holds 15 times.
print(table(cut(squamous$time, seq(0, 1000, 100), right = FALSE)))
# The curve: S = 1 until 59, 0.4967 from the last death at 638 to the last follow-up at 1227.
fit <- survfit(Surv(futime, fustat) ~ 1, data = ovarian)
print(summary(fit)$surv)
print(max(ovarian$futime))

# MARROW: the curve falls to 0.3509478 at 2204 days; the last follow-up is at 2640.
bmt <- read.csv("bmt.csv")
marrow <- summary(survfit(Surv(TIME, EVENT) ~ 1, data = bmt))
print(tail(marrow$surv, 1), digits = 10)
print(c(tail(marrow$time, 1), max(bmt$TIME)))
