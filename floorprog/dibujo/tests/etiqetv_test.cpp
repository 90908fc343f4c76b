// Tests of the beam label codes' record filled from a span of a stored
// frame: the fields it takes from the label record and its listed bars, the
// reinforcement that does not fit, and a span that is not the frame's.
#include "etiqetv.h"

#include <gtest/gtest.h>

#include <cstring>

#include "etv.h"
#include "portdef.h"
#include "portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "velknomb.h"
#include "vigl.h"

namespace {

// Each test builds the two-span frame and its bar lists by hand, has etiq_etv_rellena fill one
// record for a span index, and compares the fields in whole centimetres with the metres put in.
// The frame and the lists stay the test's, which frees them after the checks.
class EtiqEtv : public PruebaCajas {};

// Two calculated spans of 4 m on three columns 0.30 x 0.30.
struct portico *marco()
{
    struct portico *p = prueba_portico_crea(2, 4.0, 3.0, "P1");
    prueba_portico_pilar(p, 0, 0.0, 0.30, "P12345");
    prueba_portico_pilar(p, 1, 0.0, 0.30, "P2");
    prueba_portico_pilar(p, 1, 4.0, 0.30, "P3");
    // Span 1 starts at the joint where span 0 ends, so the middle column P2 is the far support of
    // span 0.
    p->tramo[0].indNudoOrg = 0;
    p->tramo[0].indNudoExt = 1;
    p->tramo[1].indNudoOrg = 1;
    p->tramo[1].indNudoExt = 2;
    for (int i = 0; i < 2; i++) p->tramo[i].calculado = CIERTO;
    return p;
}

array_t *lista(int32_t tipo, int16_t extendido, int n, double xorg, double xext, double pata_izq)
{
    array_t *l = arr_CrearPunteros();
    for (int i = 0; i < n; i++) {
        // One list entry stands for 2 bars; its diameter code is 2 + i, so that entries can be
        // told apart in the record.
        struct vigl_barra *b = vigl_crea_barra(tipo, extendido, xorg, xext, pata_izq, 0, 2, (uint16_t)(2 + i), 1, 0, 0);
        b->tramo_barra = 0;
        arr_AnyadirPuntero(l, b);
    }
    return l;
}

TEST_F(EtiqEtv, CamposDelTramo)
{
    struct portico *p = marco();
    array_t *pos = lista(BARRA_POS, 0, 2, -0.1, 4.2, 0.15);
    array_t *mon = lista(BARRA_MONTAJE, 1, 1, 0.5, 3.5, 0);
    etiq_etv_t e;
    // The nonzero fill makes the zero checks below prove that the field was written, not just left
    // alone.
    std::memset(&e, 0x5A, sizeof e);
    std::strcpy(e.nombre, "PLANTA 1");
    ASSERT_TRUE(etiq_etv_rellena(p, mon, pos, 0, NULL, NULL, &e));
    EXPECT_STREQ(e.nombre, "PLANTA 1");   // the writer's
    // The column was given as P12345: five characters are kept.
    EXPECT_STREQ(e.refOrg, "P1234");
    EXPECT_STREQ(e.refExt, "P2");
    EXPECT_EQ(e.ancho1, 30);
    EXPECT_EQ(e.canto1, 60);
    EXPECT_EQ(e.ancho2, 30);
    EXPECT_EQ(e.canto2, 0);
    EXPECT_EQ(e.luz, 400);
    EXPECT_EQ(e.tipoOrg, ETIQ_NUDO_PILAR);
    EXPECT_EQ(e.tipo, 6);
    EXPECT_EQ(e.positivos[0].num, 2);
    EXPECT_EQ(e.positivos[0].diam, 2 + 16);
    // The entry runs from -0.1 to 4.2, 4.30 m, but 400 is expected: the 10 and 20 cm beyond the
    // span ends go to RI and RD.
    EXPECT_EQ(e.positivos[0].longitud, 400);
    EXPECT_EQ(e.positivos[1].diam, 3 + 16);
    EXPECT_EQ(e.posiciones[ETIQ_PI][0], 15);
    EXPECT_EQ(e.posiciones[ETIQ_RI][0], 10);
    EXPECT_EQ(e.posiciones[ETIQ_RD][0], 20);
    EXPECT_EQ(e.numMontaje, 2);
    EXPECT_EQ(e.longMontaje, 400);
    // 0.5 - 0 at the start and 4.0 - 3.5 at the end, while the length above stays 400 and not 300.
    EXPECT_EQ(e.recorteMontajeOrg, 50);
    EXPECT_EQ(e.recorteMontajeExt, 50);
    EXPECT_EQ(e.negativos[ETIQ_NRI][0].num, 0);
    EXPECT_EQ(e.NI, 0);
    EXPECT_EQ(e.ajusteOrg, 0);
    EXPECT_FALSE(e.error);
    vigl_libera_barras(pos);
    vigl_libera_barras(mon);
    vig_libera_portico(p);
}

TEST_F(EtiqEtv, ArmaduraQueNoCabeYTramoAjeno)
{
    struct portico *p = marco();
    array_t *pos = lista(BARRA_POS, 0, 4, -0.1, 4.2, 0.15);
    etiq_etv_t e = {};
    ASSERT_TRUE(etiq_etv_rellena(p, NULL, pos, 0, NULL, NULL, &e));
    // Too many entries are told by this flag, not by the return value: the bars are left at zero
    // and the geometry is still filled.
    EXPECT_TRUE(e.error);
    EXPECT_EQ(e.positivos[0].num, 0);
    EXPECT_EQ(e.luz, 400);
    // Spans count from 0, so 2 is the first index past the end.
    EXPECT_FALSE(etiq_etv_rellena(p, NULL, pos, 2, NULL, NULL, &e));
    EXPECT_FALSE(etiq_etv_rellena(p, NULL, pos, -1, NULL, NULL, &e));
    vigl_libera_barras(pos);
    vig_libera_portico(p);
}

}   // namespace
