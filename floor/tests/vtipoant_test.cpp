// Tests of the beam-type records of old floor-group files and of the byte
// utility of the plan sheets.
#include "vtipoant.h"

#include <gtest/gtest.h>

#include <cstring>

#include "obra.h"
#include "prueba_planta.h"

namespace {

class TipoAntiguo : public PruebaPlanta {};

TEST_F(TipoAntiguo, RegistroDeTipoCinco)
{
    seccion5_t *s = seccion5_crea(3, -0.2, 0.5, 0.1, 0.15f);
    EXPECT_EQ(seccion5_positivo(s), 0.0);
    EXPECT_DOUBLE_EQ(seccion5_negativo(s), 0.2);
    EXPECT_EQ(seccion5_codigo2(s), 0);
    const double tres = 0.35;
    uint32_t mitad[2];
    memcpy(mitad, &tres, sizeof tres);
    seccion5_asigna_valor3(mitad[0], mitad[1], s);
    EXPECT_EQ(seccion5_valor3(s), 0.35);
    seccion5_asigna_codigo2(7, s);
    tipo_antiguo *ta = tipo_antiguo_crea(5, s, 1.0);
    EXPECT_TRUE(vta_con_datos(ta));
    EXPECT_DOUBLE_EQ(vta_canto_negativo(ta), 0.2);
    EXPECT_EQ(vta_ala_izquierda(ta), 0.0);
    EXPECT_DOUBLE_EQ(vta_d1(ta), 0.5);
    EXPECT_FLOAT_EQ(vta_canto_tacon(ta), 0.15f);
    EXPECT_EQ(vta_familia(ta), 3);
    EXPECT_EQ(vta_tipo_pretensada(ta), 7);
    vta_libera(ta);
}

TEST_F(TipoAntiguo, SeccionYLiberacion)
{
    const double d[3] = {0.25, -1.5, 3.0};
    uint32_t w[6];
    memcpy(w, d, sizeof d);
    seccion_t *s = seccion_crea(w[0], w[1], w[2], w[3], w[4], w[5]);
    EXPECT_EQ(s->d[1], -1.5);
    tipo_antiguo *ta = tipo_antiguo_crea(2, s, 1.0);
    EXPECT_DOUBLE_EQ(vta_ala_izquierda(ta), 0.25);
    EXPECT_DOUBLE_EQ(vta_d2(ta), 3.0);
    EXPECT_EQ(vta_canto_tacon(ta), 0.0f);
    tipo_antiguo_libera(ta);
    // A kind-0 record frees only itself: its data here is not on the heap.
    static seccion_t ajena;
    ta = tipo_antiguo_crea(0, &ajena, 1.0);
    EXPECT_EQ(tipo_antiguo_datos(ta), &ajena);
    tipo_antiguo_libera(ta);
    tipo_antiguo_libera(tipo_antiguo_crea(3, NULL, 1.0));
}

TEST_F(TipoAntiguo, AnulaBytesDentroDelBuffer)
{
    uint8_t b[8];
    memset(b, 0xAA, sizeof b);
    const unsigned i[10] = {0, 7, 8, 1000, 3, 3, 0, 0, 0, 0};
    anula_bytes(b, sizeof b, i);
    const uint8_t esperado[8] = {0, 0xAA, 0xAA, 0, 0xAA, 0xAA, 0xAA, 0};
    EXPECT_EQ(memcmp(b, esperado, sizeof b), 0);
}

}   // namespace

namespace {

// The job's results go at the end only when the job holds columns, shear
// walls or walls; a job without results is left alone.
TEST_F(TipoAntiguo, ResultadosDeLaObraAlFinal)
{
    // a column line: the job has columns
    prueba_linea_pilar(&vdefObra, 1, 1, 1, [] { return descpiez_crea_hormigon_rectangular(0.3, 0.5); });
    vdefObra.numPilares++;
    vdefObra.con_resultados = FALSO;
    obra_libera_resultados_final(&vdefObra);
    EXPECT_FALSE(vdefObra.con_resultados);
    vdefObra.con_resultados = CIERTO;
    obra_libera_resultados_final(&vdefObra);
    EXPECT_FALSE(vdefObra.con_resultados);
    const uint16_t n = vdefObra.numPilares;
    vdefObra.numPilares = 0;   // nothing whose results could be freed
    vdefObra.con_resultados = CIERTO;
    obra_libera_resultados_final(&vdefObra);
    EXPECT_TRUE(vdefObra.con_resultados);
    vdefObra.con_resultados = FALSO;
    vdefObra.numPilares = n;
}

}  // namespace
