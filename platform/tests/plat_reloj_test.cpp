// The real-time waits of the clock against a system seam whose input comes
// while it waits: the window system's wait stops for it, a sleep does not.
#include <gtest/gtest.h>

#include "plat_reloj.h"
#include "plat_sistema.h"

namespace {

uint64_t s_ahora = 0;       // the fake machine's clock
uint64_t s_entrada = PLAT_RELOJ_NUNCA;   // when input becomes due
int s_esperas = 0;

uint64_t reloj(void)
{
    return s_ahora;
}

BOOL espera(uint64_t ms)
{
    s_esperas++;
    // input arrives 30 ms into the first wait, and the wait comes back then
    if (s_entrada == PLAT_RELOJ_NUNCA) {
        s_entrada = s_ahora + 30;
        s_ahora += ms < 30 ? ms : 30;
    } else {
        s_ahora += ms;
    }
    return CIERTO;
}

BOOL lee_evento(uint64_t, plat_evento_t *)
{
    return FALSO;
}

// Due now once it has come, unknown before (like a visible screen's input).
uint64_t proximo(uint64_t ahora)
{
    return s_entrada != PLAT_RELOJ_NUNCA && s_ahora >= s_entrada ? ahora : PLAT_RELOJ_NUNCA;
}

void presenta(const plat_rect_t *)
{
}

const plat_sistema_t s_falso = {"falso", reloj, espera, lee_evento, proximo, presenta, nullptr, nullptr, nullptr, nullptr};

class RelojReal : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_ahora = 1000;
        s_entrada = PLAT_RELOJ_NUNCA;
        s_esperas = 0;
        anterior_ = plat_sistema_instala(&s_falso);
        plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
        plat_reloj_pon_modo(PLAT_RELOJ_REAL);   // real time, from the fake clock
    }
    void TearDown() override
    {
        plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
        plat_sistema_instala(anterior_);
    }
    const plat_sistema_t *anterior_ = nullptr;
};

TEST_F(RelojReal, TheWindowSystemsWaitStopsWhenInputIsDue)
{
    uint64_t t0 = plat_reloj_ms();
    plat_reloj_espera_hasta(t0 + 500);
    EXPECT_EQ(plat_reloj_ms() - t0, 30u);
    EXPECT_EQ(s_esperas, 1);
}

TEST_F(RelojReal, ASleepWaitsItsWholeTimeWhateverComes)
{
    uint64_t t0 = plat_reloj_ms();
    plat_reloj_duerme(500);
    EXPECT_EQ(plat_reloj_ms() - t0, 500u);
    EXPECT_EQ(s_esperas, 2);
}

}  // namespace
