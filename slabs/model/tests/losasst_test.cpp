// A grillage bar of a patch in the sub-structure element file: the record
// the element library reads back and writes again byte for byte, the
// torsion factor and shear deformation from the environment, the loads
// left out where a hypothesis gives nothing, and the permanence of each
// bar's own slab.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "elementos_sst_prueba.h"
#include "lcsst.h"
#include "losanud.h"
#include "losasst.h"
#include "prueba_informes.h"
#include "prueba_termina.h"

namespace {

const char *const ELEM = "/usr/VELK/FRONT/ELEMENTO.SST";

class BarrasSst : public PruebaRegistro {
protected:
    lc_rutas_sst_t rutas{ELEM, "/usr/VELK/FRONT/NODFIJOS.SST", "/usr/VELK/FRONT/COACC.SST",
                         "/usr/VELK/FRONT/PARAMETR.SST"};
    DatosObra obra{};
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
        unsetenv("COEFMULTTOR");
        unsetenv("MINDLIN_NO");
        s_numHipotesisFrontEstaticas = 3;
        // hypothesis 0 of kind 1, 1 of kind 2, 2 of kind 3
        obra.numHipotesisFrontEstaticas = 3, obra.numHipotesisRealEstaticas = 3;
        obra.numTipos[0] = obra.numTipos[1] = obra.numTipos[2] = 1;
        obra.indiceH = {0, 1, 2};
        obra.coefH = {1, 1, 1};
    }
    void TearDown() override
    {
        unsetenv("COEFMULTTOR");
        unsetenv("MINDLIN_NO");
        lc_cierra_ficheros_sst();
        PruebaRegistro::TearDown();
    }
    // A bar 0.5 wide and 0.2 deep from (1, 2) to (3, 2) on local nodes 4,
    // 5 and floor part 3, with fb's loads; permanencia its slab's share.
    int barra(const std::vector<double> &fb, double permanencia = 0.5, const std::vector<double> &origen = {0, 0, 0})
    {
        const std::vector<double> ceros(3, 0.0);
        return termina([&] {
            lc_lee_entorno_barras_sst();
            lc_graba_barra_sst(4, 5, 3, 1, 2, 0.05, 0, 3, 2, 0, 0, -0.1, 0.5, 0.2, 0, 3e6, 0.5, 1, 0.8,
                               origen.data(), ceros.data(), ceros.data(), ceros.data(), fb.data(), &obra, permanencia);
        });
    }
    std::string registros()
    {
        lc_cierra_ficheros_sst();
        return UnidadPrueba::lee(unidad.en(ELEM + 1));
    }
    std::vector<datos_elem_t> lee(const std::string &s, BOOL masas)
    {
        std::vector<datos_elem_t> r;
        for (const ElementoSst &e : lee_elementos_sst(s, 3, masas)) {
            EXPECT_EQ(e.locel, (std::vector<int32_t>{10, 11, 12, 13, 14, 15, 7, 8, 9}));
            r.push_back(e.datos);
        }
        return r;
    }
    static void libera(std::vector<datos_elem_t> &r)
    {
        for (datos_elem_t &d : r) fr_libera_datos_elem(NULL, &d);
    }
};

}   // namespace

// Without modes: one record of three local nodes, the strip's values as
// given with nu 0.2, torsion factor 1, shear deformation 'S', fixities
// applied; only the hypotheses with a value at an end carry a load there.
TEST_F(BarrasSst, LaBarraEsElElementoDeLaBiblioteca)
{
    ASSERT_EQ(termina([&] { lc_abre_ficheros_sst(&rutas, 0, 3); }), -1) << razon;
    std::vector<double> fb(27, 0.0);
    fb[0] = -5, fb[1] = 0.1;          // hypothesis 0 at the origin
    fb[9 * 2 + 5] = 0.3;              // hypothesis 2 at the end
    ASSERT_EQ(barra(fb), -1) << razon;
    std::vector<datos_elem_t> r = lee(registros(), FALSO);
    ASSERT_EQ(r.size(), 1u);
    const bahorzinc_t *b = (const bahorzinc_t *)r[0].registro;
    EXPECT_EQ(r[0].tipo, 0xFE01);
    EXPECT_EQ(r[0].num_puntos_esf, 0);
    EXPECT_EQ(b->tipo, 'L');
    EXPECT_EQ(b->ficticia, 0);
    EXPECT_EQ(b->xorg, 1.0);
    EXPECT_EQ(b->dxorg, 0.05);
    EXPECT_EQ(b->zorg, -0.1);
    EXPECT_EQ(b->zext, -0.1);
    EXPECT_EQ(b->nu, 0.2);
    EXPECT_EQ(b->factRigidez, 0.5);
    EXPECT_EQ(b->factTor, 1.0);
    EXPECT_EQ(b->def_a_cort, 'S');
    EXPECT_EQ(b->EmpExt, 0.8);
    EXPECT_EQ(b->aplicar_empotramientos_a_matriz_rigidez, 'S');
    EXPECT_EQ(b->ancho_izq_viga_flotante, 0.125);
    EXPECT_EQ(b->ancho_der_viga_flotante, 0.125);
    ASSERT_EQ(r[0].num_cargas, 2);
    EXPECT_EQ(r[0].datosCargas[0].hip, 0);
    EXPECT_EQ(r[0].datosCargas[0].codigo, 0x106);
    EXPECT_EQ(r[0].datosCargas[0].valores[0], -5);
    EXPECT_EQ(r[0].datosCargas[0].valores[1], 0.1);
    EXPECT_EQ(r[0].datosCargas[1].hip, 2);
    EXPECT_EQ(r[0].datosCargas[1].codigo, 0x107);
    EXPECT_EQ(r[0].datosCargas[1].valores[2], 0.3);
    libera(r);
}

// COEFMULTTOR: unset 1, 0.3 taken; 0, 1.5 and "x" refused naming it and
// its value (exit 1).  MINDLIN_NO set, even empty, gives 'N'.
TEST_F(BarrasSst, ElEntornoDaLaTorsionYElCortante)
{
    struct caso_t {
        const char *coef;
        const char *mindlin;
        int codigo;
        double factTor;
        char def;
    } casos[] = {
        {nullptr, nullptr, -1, 1.0, 'S'}, {"0.3", nullptr, -1, 0.3, 'S'}, {nullptr, "", -1, 1.0, 'N'},
        {"0", nullptr, 1, 0, 0},          {"1.5", nullptr, 1, 0, 0},      {"x", nullptr, 1, 0, 0},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(std::string(c.coef ? c.coef : "-") + "/" + (c.mindlin ? "MINDLIN_NO" : "-"));
        unsetenv("COEFMULTTOR");
        unsetenv("MINDLIN_NO");
        if (c.coef) setenv("COEFMULTTOR", c.coef, 1);
        if (c.mindlin) setenv("MINDLIN_NO", c.mindlin, 1);
        ASSERT_EQ(termina([&] { lc_abre_ficheros_sst(&rutas, 0, 3); }), -1) << razon;
        std::vector<double> fb(27, 0.0);
        fb[0] = -1;
        ASSERT_EQ(barra(fb), c.codigo) << razon;
        if (c.codigo != -1) {
            EXPECT_NE(razon.find(std::string("COEFMULTTOR = \"") + c.coef + "\""), std::string::npos) << razon;
            EXPECT_EQ(registros(), "") << "nothing written";
            continue;
        }
        // after the location vector (40 bytes), the code, the count, 'L', the
        // flag and 15 doubles: factTor, then def_a_cort
        const std::string r = registros();
        ASSERT_GT(r.size(), 175u);
        double factTor;
        memcpy(&factTor, r.data() + 40 + 6 + 15 * 8, 8);
        EXPECT_EQ(factTor, c.factTor);
        EXPECT_EQ(r[40 + 6 + 16 * 8], c.def);
    }
}

// With modes each load carries its permanence: kind 1 100, kind 2 the
// share of the bar's own slab (0.3 and 0.6 on two bars of one mesh give
// 30 and 60); a kind-3 hypothesis carries no load, and one on the bar is
// refused naming it.
TEST_F(BarrasSst, LaPermanenciaEsLaDeLaLosaDeCadaBarra)
{
    obra.numModos = 2;
    ASSERT_EQ(termina([&] { lc_abre_ficheros_sst(&rutas, 0, 3); }), -1) << razon;
    std::vector<double> fb(27, 0.0);
    fb[0] = -5, fb[9 + 3] = -2;
    ASSERT_EQ(barra(fb, 0.3), -1) << razon;
    ASSERT_EQ(barra(fb, 0.6), -1) << razon;
    std::vector<datos_elem_t> r = lee(registros(), CIERTO);
    ASSERT_EQ(r.size(), 2u);
    for (size_t i = 0; i < 2; i++) {
        ASSERT_EQ(r[i].num_cargas, 2);
        EXPECT_EQ(r[i].datosCargas[0].coefPerm, 1.0);
        EXPECT_EQ(r[i].datosCargas[1].hip, 1);
        EXPECT_DOUBLE_EQ(r[i].datosCargas[1].coefPerm, i == 0 ? 0.3 : 0.6);
    }
    libera(r);

    ASSERT_EQ(termina([&] { lc_abre_ficheros_sst(&rutas, 0, 3); }), -1) << razon;
    EXPECT_EQ(barra(fb, 0.3, {0, 0, -1}), 4);
    EXPECT_NE(razon.find("hip\xA2tesis 3, que es de tipo 3"), std::string::npos) << razon;
}
