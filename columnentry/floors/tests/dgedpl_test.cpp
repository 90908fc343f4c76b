// Tests of the column spans dropped after the floor heights changed.
#include "dgedpl.h"

#include <gtest/gtest.h>

#include "obra.h"
#include "obragrup.h"
#include "obrapil.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "velkspy.h"

namespace {

// Checks that the reset of column spans after a change of floor heights leaves one unassigned span
// on every floor, and that a column with calculation results stops the reset. Each test starts
// from a job of four floors in three groups, built in SetUp and freed in TearDown. The helpers add
// columns and give them span arrays that the reset has to replace.
class Dgedpl : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, FALSO);
        for (uint16_t n : {1, 2, 1}) prueba_grupo_de_plantas(&o, n);
    }
    void TearDown() override
    {
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // The old array is freed before the new one takes its place. The levels run 0 to 1, 1 to 2 and
    // so on, so a span that survives the reset can't pass for an unassigned one.
    static void tramos(tramos_pilar_t *t, uint16_t n)
    {
        if (t->tramo != NULL) mem_free(t->tramo);
        t->numTramos = n;
        t->tramo = (tramo_pilar_t *)mem_calloc(n, sizeof(tramo_pilar_t));
        for (uint16_t i = 0; i < n; i++) t->tramo[i] = tramo_pilar_t{1.0 * i, 1.0 * i + 1.0, TRAMO_PILAR_DISTINTO};
    }
    // A column from the foundation to the top.
    uint16_t pilar(double x)
    {
        pilar_t p;
        obra_pilar_defecto(&o, &p);
        const uint16_t k = obra_inserta_pilar(&o, &p, prueba_anyade_punto(o.puntos, x, 0.0));
        obra_libera_pilar(&p, NULL);
        return k;
    }
    obra_t o{};
};

TEST_F(Dgedpl, CadaPilarQuedaConUnTramoPorDefectoEnCadaPlanta)
{
    const uint16_t a = pilar(0.0), b = pilar(5.0);
    pilar_t *pa = &o.pilar[a];
    // Floor i gets i + 2 spans, so no floor starts with the single span expected afterwards.
    for (uint16_t i = 0; i < pa->numPlantas; i++) tramos(&pa->planta[i].tramos, (uint16_t)(i + 2));
    tramos(&pa->tramos_gpi, 3);
    tramos(&o.pilar[b].planta[0].tramos, 4);

    dgedpl_reinicia_tramos_pilares(&o);

    for (uint16_t c : {a, b}) {
        const pilar_t *p = &o.pilar[c];
        for (uint16_t i = 0; i < p->numPlantas; i++) {
            ASSERT_EQ(p->planta[i].tramos.numTramos, 1);
            EXPECT_EQ(p->planta[i].tramos.tramo[0].cota_inferior, TRAMO_COTA_SIN_ASIGNAR);
            EXPECT_EQ(p->planta[i].tramos.tramo[0].cota_superior, TRAMO_COTA_SIN_ASIGNAR);
            EXPECT_EQ(p->planta[i].tramos.tramo[0].tipo_tramo, TRAMO_PILAR_SIN_ASIGNAR);
        }
    }
    ASSERT_EQ(pa->tramos_gpi.numTramos, 1);   // spans below the first floor: one default
    EXPECT_EQ(pa->tramos_gpi.tramo[0].cota_inferior, TRAMO_COTA_SIN_ASIGNAR);
    EXPECT_EQ(o.pilar[b].tramos_gpi.numTramos, 0);   // none stays none
    EXPECT_EQ(prueba_invariantes_obra(&o), "");
}

TEST_F(Dgedpl, UnPilarConCalculoSeQuedaComoEstaba)
{
    const uint16_t a = pilar(0.0);
    tramos(&o.pilar[a].planta[0].tramos, 3);
    o.pilar[a].planta[0].calc = (calc_pilar_t *)0x1;   // never read: only its presence counts
    const auto cajas = prueba_informes([&] { dgedpl_reinicia_tramos_pilares(&o); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(o.pilar[a].planta[0].tramos.numTramos, 3);
    // The made-up address is taken out before TearDown frees the job.
    o.pilar[a].planta[0].calc = NULL;
}

}  // namespace
