// Trying allocation: refusals under the limit, and the count given back.
#include <gtest/gtest.h>

#include <cstring>

#include "memintento.h"

TEST(MemIntento, RefusesBeyondTheLimitAndCountsFreedBytes)
{
    int64_t antes = mint_en_uso();
    mint_pon_limite(antes + 100);
    void *a = mint_malloc(60);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(mint_malloc(60), nullptr);              // 120 > 100
    void *b = mint_realloc(a, 100);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(mint_realloc(b, 101), nullptr);         // refused: b kept
    memset(b, 7, 100);
    EXPECT_EQ(mint_calloc(1, 1), nullptr);
    mint_libera(b);
    EXPECT_EQ(mint_en_uso(), antes);
    unsigned char *c = (unsigned char *)mint_calloc(10, 10);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c[99], 0);
    mint_libera(c);
    mint_pon_limite(-1);
    EXPECT_EQ(mint_calloc(SIZE_MAX / 2, 4), nullptr);  // overflowing product
}
