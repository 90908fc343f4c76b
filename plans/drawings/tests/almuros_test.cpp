// The wall elevation sheets' own pieces: the bar-schedule entries of a
// wall's marks (whole centimetres, marks without bars or length left out),
// the legend's lines for a job of three floors (the floor lines, the
// concrete by runs of equal floors, the steels), the plot name of a frame's
// drawing and its refusal past the fields' widths, and the hook's
// registration.
#include "almuros.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../../output/tests/prueba_salidas.h"
#include "datmater.h"
#include "fncalzmu.h"
#include "medv.h"
#include "murobra.h"
#include "muroplan.h"
#include "obra.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

posicion_muro *marca(int16_t d, double l, uint16_t n, double p1, double p2)
{
    posicion_muro *p = static_cast<posicion_muro *>(mem_calloc(1, sizeof(posicion_muro)));
    *p = posicion_muro{d, 0, l, n, p1, p2, 0, 0};
    return p;
}

TEST(AlzadoMuros, EntradasDeLasMarcasEnCentimetrosEnteros)
{
    datos_muros *d = muroplan_crea_datos();
    // 3.456 m -> 346 cm, 0.154 -> 15, 0.155 -> 16 (to the nearest); a mark
    // of 0 bars, one of 4 mm (0 cm) and a new mark (no diameter yet) are
    // no entries; a bend below 0 counts 0
    arr_AnyadirPuntero(d->posiciones, marca(2, 3.456, 10, 0.154, 0.155));
    arr_AnyadirPuntero(d->posiciones, marca(1, 2.0, 0, 0.1, 0.1));
    arr_AnyadirPuntero(d->posiciones, marca(1, 0.004, 5, 0, 0));
    arr_AnyadirPuntero(d->posiciones, marca(-1, 1.0, 5, 0, 0));
    arr_AnyadirPuntero(d->posiciones, marca(3, 12.0, 7, -0.02, 0));
    int32_t n = -1;
    entrada_barra_t *e = almuros_entradas_barras(d, &n);
    ASSERT_EQ(n, 2);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e[0].numBarras, 10);
    EXPECT_EQ(e[0].indDiam, 2);
    EXPECT_EQ(e[0].lrecta, 346);
    EXPECT_EQ(e[0].p1, 15);
    EXPECT_EQ(e[0].p2, 16);
    EXPECT_EQ(e[1].numBarras, 7);
    EXPECT_EQ(e[1].lrecta, 1200);
    EXPECT_EQ(e[1].p1, 0);
    mem_free(e);
    // a wall whose marks all have no length has no entries
    datos_muros *vacio = muroplan_crea_datos();
    arr_AnyadirPuntero(vacio->posiciones, marca(1, 0.0, 5, 0, 0));
    EXPECT_EQ(almuros_entradas_barras(vacio, &n), nullptr);
    EXPECT_EQ(n, 0);
    muroplan_libera_datos(&vacio);
    muroplan_libera_datos(&d);
}

TEST(AlzadoMuros, NombreDelDibujoDeUnPortico)
{
    EXPECT_STREQ(cg_nombre_plano(1, 12, 3), "N0103012");
    EXPECT_STREQ(cg_nombre_plano(99, 999, 99), "N9999999");
    // a number past its field would run into the next one
    EXPECT_STREQ(cg_nombre_plano(100, 1, 1), "");
    EXPECT_STREQ(cg_nombre_plano(1, 1000, 1), "");
    EXPECT_STREQ(cg_nombre_plano(1, 1, -1), "");
}

void sin_forjados(obra_t *, uint16_t, uint16_t, double, double, int32_t *tipo, double *, double *, double *,
                  double *)
{
    *tipo = 0;
}

TEST(AlzadoMuros, ElRegistroLlenaLaTablaYRehusaUnaLlamadaQueFalta)
{
    fncAlzadoMuros_t *t = fncalzmu_tabla();
    const fncAlzadoMuros_t antes = *t;
    *t = fncAlzadoMuros_t{};
    (void)prueba_informes([] { cg_registra_cotas_forjados_junto_a_muros(NULL); });
    EXPECT_EQ(t->cg_obtener_cotas_forjados_junto_a_muros, nullptr);
    EXPECT_EQ(t->pln_plano_alzado_muros, nullptr);
    cg_registra_cotas_forjados_junto_a_muros(sin_forjados);
    EXPECT_EQ(t->cg_obtener_cotas_forjados_junto_a_muros, sin_forjados);
    EXPECT_EQ(t->pln_plano_alzado_muros, pln_plano_alzado_muros);
    EXPECT_EQ(t->cg_nombre_plano, cg_nombre_plano);
    *t = antes;
}

// A job of three floors named "S", "B", "P" (concretes by floor given), one
// wall over them, the wall steels given; DatMater's concretes "C0", "C1".
class LeyendaAlzadoMuros : public PruebaCatalogo {
protected:
    LeyendaAlzadoMuros()
        : PruebaCatalogo(2400, {{2207, "Alzado de muros"}, {122, "Desde"}, {121, "Hasta"}, {274, "Hormigon"},
                                {275, "Acero"}, {127, "Escala"}, {1449, "Solapes"}})
    {
    }
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        prueba_escribe_catalogo(unidad, "ARMADO2D", 30, {{24, "Sx"}, {25, "Sy"}});
        escribe_fuentes_simples(unidad);
        std::filesystem::create_directories(unidad.en("OBRAS"));
        guardado_ = DatMater;
        horm_[0] = hormigon_t{const_cast<char *>("C0"), nullptr, 250., 1.5, 270000.};
        horm_[1] = hormigon_t{const_cast<char *>("C1"), nullptr, 300., 1.5, 290000.};
        DatMater.numHorms = 2;
        DatMater.hormigon = horm_;
        obra_.numPlantas = 3;
        obra_.planta = plantas_;
        const char *nombres[3] = {"S", "B", "P"};
        for (int i = 0; i < 3; i++) plantas_[i].nombrePlanta = const_cast<char *>(nombres[i]);
        obra_.acero_barras_pilares = material_t{0, 0, const_cast<char *>("B 500 S"), 0};
        obra_.acero_estr_pilares = material_t{0, 0, const_cast<char *>("B 500 S"), 0};
        muro_.id = 7;
        muro_.primeraPlanta = 0;
        muro_.numPlantas = 3;
        obra_.muros = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(obra_.muros, &muro_);
    }
    void TearDown() override
    {
        arr_SetPuntero(obra_.muros, 0, NULL);   // the wall is the fixture's
        arr_Destruir(obra_.muros);
        DatMater = guardado_;
        PruebaCatalogo::TearDown();
    }
    std::vector<std::string> lineas(uint16_t primera, uint16_t ultima)
    {
        const std::string ruta = "/OBRAS/CALM01.FPL";
        double ancho = 0., alto = 0.;
        EXPECT_TRUE(cg_leyenda_alzado_muros(&obra_, ruta.c_str(), 50, &ancho, &alto, primera, ultima, 7));
        EXPECT_GT(ancho, 0.);
        EXPECT_GT(alto, 0.);
        std::vector<std::string> l;
        for (const prueba_texto_fpl_t &t : prueba_lee_fpl(ruta.c_str()).textos) l.push_back(t.texto);
        return l;
    }
    datmater_t guardado_{};
    hormigon_t horm_[2];
    planta_t plantas_[3]{};
    muro_t muro_{};
    obra_t obra_{};
};

TEST_F(LeyendaAlzadoMuros, PlantasHormigonesYAceros)
{
    const struct {
        uint16_t primera, ultima;
        uint16_t horm[3];
        bool estribosOtros;
        std::vector<std::string> lineas;
    } casos[] = {
        // the whole building: no floor lines
        {1, 3, {0, 0, 0}, false, {"Alzado de muros", "Hormigon: C0", "Acero: B 500 S", "Escala: 1:50"}},
        // one floor: its name
        {2, 2, {0, 1, 0}, false, {"Alzado de muros", "B", "Hormigon: C1", "Acero: B 500 S", "Escala: 1:50"}},
        // a range: from and to; the concrete by runs of equal floors
        {1, 3, {0, 0, 1}, false,
         {"Alzado de muros", "Hormigon:", "  Desde S Hasta B: C0", "  P: C1", "Acero: B 500 S", "Escala: 1:50"}},
        {2, 3, {0, 1, 1}, false, {"Alzado de muros", "Desde B", "Hasta P", "Hormigon: C1", "Acero: B 500 S", "Escala: 1:50"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lineas[1]);
        for (int i = 0; i < 3; i++) plantas_[i].horm_adicional.indice = c.horm[i];
        EXPECT_EQ(lineas(c.primera, c.ultima), c.lineas);
    }
    // bars and ties of other steels: one line each under the steel's title
    obra_.acero_estr_pilares = material_t{0, 1, const_cast<char *>("B 400 S"), 0};
    for (planta_t &p : plantas_) p.horm_adicional.indice = 0;
    const std::vector<std::string> l = lineas(1, 3);
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[2], "Acero:");
    EXPECT_EQ(l[3], "  Sx: B 500 S");
    EXPECT_EQ(l[4], "  Sy, Solapes: B 400 S");
}

}   // namespace
