# R 4.2.2 with carData and MASS: how chile.csv was made, and the posterior probabilities that the
# test of substituted means takes from it.
#
# library(carData)
# write.csv(data.frame(REGION = as.integer(Chile$region), AGE = Chile$age,
#                      INCOME = Chile$income / 1000, STATUSQ = round(Chile$statusquo, 5)),
#           "chile.csv", na = "", quote = FALSE, row.names = FALSE)
library(MASS)
d <- read.csv("chile.csv")
# A missing value is replaced by the mean of its variable over every case of the file.
filled <- as.data.frame(lapply(d[, 2:4], function(x) ifelse(is.na(x), mean(x, na.rm = TRUE), x)))
s <- cbind(CASE = seq_len(nrow(d)), REGION = d$REGION, filled)[d$REGION %in% c(2, 5), ]
p <- predict(lda(factor(REGION) ~ AGE + INCOME + STATUSQ, s), s)$posterior
gaps <- which(!complete.cases(d[s$CASE, ]))
print(cbind(s[gaps, c("CASE", "REGION")], p[gaps, ])[1:10, ], digits = 10)
# CASE 1648 REGION 5: .1079769210 .8920230790 (the 8th case of the two groups)
# CASE 1655 REGION 5: .1020769671 .8979230329
