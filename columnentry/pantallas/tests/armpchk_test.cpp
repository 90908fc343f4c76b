// The checks a shear-wall side, its job and a range of its floors must pass
// before the design: every condition triggered once, each answering FALSO
// and naming its text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "armpchk.h"
#include "pantalla_prueba.h"

namespace {

// Gives each test a sound job and a side of three floors with equal meshes, and collects the boxes
// a check raises together with its answer, so that a test can damage one datum and see which
// condition reports it.
class Comprobaciones : public PantallaPrueba {
public:
    void SetUp() override
    {
        PantallaPrueba::SetUp();
        reinicia();
    }
    // Releases the old side before prepara and lado build a new one; the table loops call it
    // before each case, so that no damage is carried over. pon_mallas comes last because it works
    // on the floors lado builds; it gives them the equal meshes the range check asks for.
    void reinicia()
    {
        libera_lado();
        prepara();
        lado(3.0, 3, 3, 2, 0.25, sin_fuerzas());
        pon_mallas(2, 1);
    }
    // The boxes of f and its answer.
    std::vector<std::string> informes(const std::function<BOOL()> &f, BOOL *r)
    {
        return prueba_informes([&] { *r = f(); }, 64);
    }
    static bool nombra(const std::vector<std::string> &cajas, const std::string &texto)
    {
        // Part of a condition is enough to match, so one text can serve several checks: "indice <
        // DatMater.numAceros" is used for the bar steel and for the tie steel.
        for (const std::string &c : cajas)
            if (c.find(texto) != std::string::npos) return true;
        return false;
    }
};

TEST_F(Comprobaciones, DatosBuenosPasanSinInformes)
{
    BOOL r = FALSO;
    EXPECT_TRUE(informes([&] { return ARMP_comprueba_datos_pantalla(&p, &o); }, &r).empty());
    EXPECT_TRUE(r);
    EXPECT_TRUE(informes([&] { return ARMP_comprueba_datos_obra(&o); }, &r).empty());
    EXPECT_TRUE(r);
    EXPECT_TRUE(informes([&] { return ARMP_comprueba_datos_plantas(&p, &o, 0, 2); }, &r).empty());
    EXPECT_TRUE(r);
}

TEST_F(Comprobaciones, CadaCondicionDelLado)
{
    struct caso {
        const char *texto;
        std::function<void(Comprobaciones *)> estropea;
    };
    // Each text must occur letter for letter in a box, so rewording a condition in the checks
    // means changing it here. Some cases sit on the limit itself, which the strict comparisons
    // refuse: a cover of .1 or 100, or thicknesses of .005 + .005 = .01. A first floor of 4 with
    // three floors needs 7, more than the job has.
    const caso casos[] = {
        {"pantalla->numTriang_x > 0", [](Comprobaciones *t) { t->p.numTriang_x = 0; }},
        {"pantalla->numPlantas <= obra->numPlantas", [](Comprobaciones *t) { t->o.numPlantas = 2; }},
        {"pantalla->primeraPlanta < obra->numPlantas", [](Comprobaciones *t) { t->p.primeraPlanta = 6; }},
        {"pantalla->numPlantas + pantalla->primeraPlanta <= obra->numPlantas",
         [](Comprobaciones *t) { t->p.primeraPlanta = 4; }},
        {"obra->datosRes.opcPil != NULL", [](Comprobaciones *t) { t->o.datosRes.opcPil = nullptr; }},
        {"recubrimiento_geometrico_estribos > .1", [](Comprobaciones *t) { t->opc_.recubrimiento_geometrico_estribos = .1; }},
        {"recubrimiento_geometrico_estribos < 100.", [](Comprobaciones *t) { t->opc_.recubrimiento_geometrico_estribos = 100; }},
        {"obra->calculada", [](Comprobaciones *t) { t->o.calculada = FALSO; }},
        {"obra->acero_barras_pilares.tipo == MAT_ACERO", [](Comprobaciones *t) { t->o.acero_barras_pilares.tipo = MAT_HORMIGON; }},
        {"obra->acero_estr_pilares.tipo == MAT_ACERO", [](Comprobaciones *t) { t->o.acero_estr_pilares.tipo = MAT_HORMIGON; }},
        {"indice < DatMater.numAceros", [](Comprobaciones *t) { t->o.acero_barras_pilares.indice = 2; }},
        {"indice < DatMater.numAceros", [](Comprobaciones *t) { t->o.acero_estr_pilares.indice = 7; }},
        {"ancho > 0.", [](Comprobaciones *t) { t->p.x2 = 0; }},
        {".01 < ancho && ancho < 1000.", [](Comprobaciones *t) { t->p.x2 = 1000; }},
        {"pantalla->datosPlanta[i].z1 < pantalla->datosPlanta[i].z2", [](Comprobaciones *t) { t->p.datosPlanta[1].z2 = 3; }},
        {"pantalla->datosPlanta[i].numTriang_y > 0", [](Comprobaciones *t) { t->p.datosPlanta[2].numTriang_y = 0; }},
        {".01 < pantalla->datosPlanta[i].espesorIzq + pantalla->datosPlanta[i].espesorDer",
         [](Comprobaciones *t) { t->p.datosPlanta[0].espesorIzq = t->p.datosPlanta[0].espesorDer = .005; }},
        {"pantalla->datosPlanta[i].espesorIzq + pantalla->datosPlanta[i].espesorDer < 2.",
         [](Comprobaciones *t) { t->p.datosPlanta[0].espesorIzq = 1.9; }},
        {"pantalla->datosPlanta[i].desp == NULL",
         [](Comprobaciones *t) { t->p.datosPlanta[0].desp = t->p.datosPlanta[0].esf; }},
        {"pantalla->datosPlanta[i].esf != NULL", [](Comprobaciones *t) { t->p.datosPlanta[0].esf = nullptr; }},
        {"obra->planta[planta].horm_pilares_y_pantallas.tipo == MAT_HORMIGON",
         [](Comprobaciones *t) { t->o.planta[1].horm_pilares_y_pantallas.tipo = MAT_ACERO; }},
        {"indice < DatMater.numHorms", [](Comprobaciones *t) { t->o.planta[2].horm_pilares_y_pantallas.indice = 1; }},
        {"pantalla->datosPlanta[i].armado != NULL", [](Comprobaciones *t) { t->p.datosPlanta[2].armado = nullptr; }},
        {"pantalla->numPlantas > 0", [](Comprobaciones *t) { t->p.numPlantas = 0; }},
    };
    for (const caso &c : casos) {
        reinicia();
        // This copy still shares the floors through datosPlanta, so the next line copies them one
        // by one. Both are taken before the damage, as the case that sets numPlantas to 0 would
        // otherwise save no floor.
        datosPant_t guardado = p;
        std::vector<datos_planta_pant_t> plantas(p.datosPlanta, p.datosPlanta + p.numPlantas);
        c.estropea(this);
        BOOL r = CIERTO;
        std::vector<std::string> cajas = informes([&] { return ARMP_comprueba_datos_pantalla(&p, &o); }, &r);
        EXPECT_FALSE(r) << c.texto;
        EXPECT_TRUE(nombra(cajas, c.texto)) << c.texto << ": " << (cajas.empty() ? "" : cajas[0]);
        std::copy(plantas.begin(), plantas.end(), guardado.datosPlanta);   // the fixture frees its own
        // The side must be whole again before the next reinicia: libera_lado would otherwise meet
        // the null armado, the null esf, or the desp that points to the same data as esf.
        p = guardado;
    }
}

TEST_F(Comprobaciones, CadaCondicionDeLaObra)
{
    // Static, so that a lambda without captures can fill it and it is still there when the check
    // reads it through the job's series.
    static diametro_t dos_iguales[3];
    struct caso {
        const char *texto;
        std::function<void(Comprobaciones *)> estropea;
    };
    const caso casos[] = {
        {"obra_diametros_estr_pilares(obra)->numDiams > 0", [](Comprobaciones *t) { t->o.acero_estr_pilares.serie = 3; }},
        {"obra_diametros_barras_pilares(obra)->numDiams > 0",
         [](Comprobaciones *t) { t->o.acero_barras_pilares.serie = 3; }},
        {"obra->datosRes.tablaPantV != NULL", [](Comprobaciones *t) { t->o.datosRes.tablaPantV = nullptr; }},
        {"obra->datosRes.tablaPantH != NULL", [](Comprobaciones *t) { t->o.datosRes.tablaPantH = nullptr; }},
        {"obra->datosRes.tablaPantV->numEntradas > 0", [](Comprobaciones *t) { t->V_.numEntradas = 0; }},
        {"obra->datosRes.tablaPantH->numEntradas > 0", [](Comprobaciones *t) { t->H_.numEntradas = 0; }},
        {"obra->datosRes.tablaPantV->lista != NULL", [](Comprobaciones *t) { t->V_.lista.v = nullptr; }},
        {"obra->datosRes.tablaPantH->lista != NULL", [](Comprobaciones *t) { t->H_.lista.v = nullptr; }},
        {"diam_anterior < diam_actual",
         [](Comprobaciones *t) {
             // a series 8, 8, 10: the second 8 fails
             dos_iguales[0] = t->serie_barras()->diam[0];
             dos_iguales[1] = t->serie_barras()->diam[0];
             dos_iguales[2] = t->serie_barras()->diam[1];
             // Initialised once, but it points to dos_iguales, whose values are set on each call;
             // the job keeps the pointer to it after the lambda has returned.
             static serie_diametros_t s{3, dos_iguales};
             t->o.datosRes.serie = &s;
         }},
    };
    for (const caso &c : casos) {
        // Only the job, its tables and its series are damaged in these cases, so nothing is saved
        // as it is for the side: prepara sets them up again.
        reinicia();
        c.estropea(this);
        BOOL r = CIERTO;
        std::vector<std::string> cajas = informes([&] { return ARMP_comprueba_datos_obra(&o); }, &r);
        EXPECT_FALSE(r) << c.texto;
        EXPECT_TRUE(nombra(cajas, c.texto)) << c.texto << ": " << (cajas.empty() ? "" : cajas[0]);
        // The texts are compared by content through std::string, not by pointer. Of the steps 8 to
        // 8 and 8 to 10 only the first breaks the strict order, hence one box.
        if (std::string(c.texto) == "diam_anterior < diam_actual") {
            EXPECT_EQ(cajas.size(), 1u) << "one report, at the second 8";
        }
    }
}

TEST_F(Comprobaciones, RangoDePlantas)
{
    struct caso {
        const char *texto;  // nullptr: passes
        uint16_t pi, pf;
        std::function<void(Comprobaciones *)> cambia;
    };
    // Thicknesses may differ by less than 1e-6: 5e-7 passes, 2e-6 does not. The range 2 to 1 is
    // reversed, and 0 to 3 ends past the last index, 2. The mesh and tie cases span two floors
    // because a floor is compared with another of its range.
    const caso casos[] = {
        {nullptr, 0, 2, [](Comprobaciones *t) { t->p.datosPlanta[1].espesorIzq += 5e-7; }},
        {"fabs(espesor - esp) < .000001", 0, 2, [](Comprobaciones *t) { t->p.datosPlanta[1].espesorIzq += 2e-6; }},
        {"planta_inicial <= planta_final && planta_final < pantalla->numPlantas", 2, 1, [](Comprobaciones *) {}},
        {"planta_inicial <= planta_final && planta_final < pantalla->numPlantas", 0, 3, [](Comprobaciones *) {}},
        {"pantalla->datosPlanta[i - 1].z2 <= pantalla->datosPlanta[i].z1", 0, 1,
         [](Comprobaciones *t) { t->p.datosPlanta[1].z1 = 2.5; }},
        {"indice == obra->planta[pantalla->primeraPlanta + planta_inicial].horm_pilares_y_pantallas.indice", 0, 2,
         [](Comprobaciones *t) {
             // horm2 comes first so that index 1 is a valid concrete; without it the index itself
             // is refused, as in CadaCondicionDelLado. What fails here is that floor 2 differs
             // from the first floor of the range.
             t->horm2();
             t->o.planta[2].horm_pilares_y_pantallas.indice = 1;
         }},
        {"pantalla->datosPlanta[i].armado->caraDer.indDiamV == diam", 0, 1,
         [](Comprobaciones *t) { t->p.datosPlanta[1].armado->caraDer.indDiamV = D16; }},
        {"pantalla->datosPlanta[i].armado->caraIzq.separacionH - sep) < .00001", 0, 1,
         [](Comprobaciones *t) { t->p.datosPlanta[1].armado->caraIzq.separacionH = 0.15; }},
        {"pantalla->datosPlanta[i].armado->numRamas == 0", 0, 1,
         [](Comprobaciones *t) { t->p.datosPlanta[1].armado->numRamas = 2; }},
        {"pantalla->datosPlanta[i].armado->sepVTrans - sep) < .00001", 0, 1,
         [](Comprobaciones *t) {
             for (int i = 0; i < 2; i++) {
                 armado2d_t *a = t->p.datosPlanta[i].armado;
                 // Both floors get the same legs, diameter and horizontal spacing, so only the
                 // vertical spacing differs, 0.4 against 0.5. Ties on one floor alone would break
                 // the condition on numRamas instead.
                 a->numRamas = 2, a->indDiamTrans = D8, a->sepHTrans = 0.4, a->sepVTrans = 0.4 + 0.1 * i;
             }
         }},
        // one floor: no overlap, no equal reinforcement asked
        {nullptr, 1, 1,
         [](Comprobaciones *t) {
             // The start at 2.5 and the D16 bars are each refused above for the range 0 to 1;
             // checked alone, floor 1 has no other floor to be compared with.
             t->p.datosPlanta[1].z1 = 2.5;
             t->p.datosPlanta[1].armado->caraDer.indDiamV = D16;
         }},
    };
    for (const caso &c : casos) {
        reinicia();
        c.cambia(this);
        BOOL r = FALSO;
        std::vector<std::string> cajas = informes([&] { return ARMP_comprueba_datos_plantas(&p, &o, c.pi, c.pf); }, &r);
        // A case without a text must pass and raise no box. cajas[0] is evaluated only when the
        // expectation fails, so never on an empty list.
        if (c.texto == nullptr) {
            EXPECT_TRUE(r) << c.pi << "-" << c.pf;
            EXPECT_TRUE(cajas.empty()) << cajas[0];
        } else {
            EXPECT_FALSE(r) << c.texto;
            EXPECT_TRUE(nombra(cajas, c.texto)) << c.texto << ": " << (cajas.empty() ? "" : cajas[0]);
        }
    }
}

}   // namespace
