// The debug listings of a two-slab mesh, golden: nodes counted from 1 and
// slabs from 0 (the limit nodes), alignments and elements from 1, blank
// slots in the variable alignments; in the job's debug folder, and none at
// output level 0.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "lcarea.h"
#include "lcnudos.h"
#include "lcvuelca.h"
#include "losanud.h"
#include "prueba_informes.h"
#include "prueba_termina.h"

namespace {

// Builds one small mesh per test and hands it to the listing functions through the shared s_
// globals. Five nodes go into a real node file under the test's own folder, and the alignment
// tables are members of the fixture. Each test then runs a listing and compares the text file it
// leaves.
class Listados : public PruebaRegistro {
protected:
    // Limits of the node ranges: slab k owns nodes tabla[k] up to tabla[k + 1] - 1. So node 0
    // belongs to slab 0, nodes 1 and 2 to slab 1, and nodes 3 and 4 to slab 2; the last entry, 5,
    // is the node total.
    uint32_t tabla[4] = {0, 1, 3, 5};
    // Node indices here count from 0 and are listed from 1: index 1 with mark 1 is listed as "2
    // I", index 2 with mark 3 as "3 F".
    lc_elemento_t elems[2] = {{1, 1, 1, 0}, {2, 3, 1, 1}};
    lc_alineacion_t horz[1] = {{2, elems, 0, nullptr}};
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("obra"));
        // One static hypothesis, so each node carries a single load and the listing shows one
        // number between its brackets.
        s_GoC = 0, s_primerNudoCont[0] = 0, s_numHipotesisFrontEstaticas = 1, s_numDeLosas = 2, s_numLosa = 0;
        s_numNudosCont[0] = nullptr;
        lc_abre_fichero_nudos("/obra", 0, CIERTO);
        s_numNudosCont[0] = tabla;
        lc_nudo_t *r = lc_crea_buffer_nudo();
        const double x[5] = {0, 1, 2, 3, 4};
        for (uint32_t i = 0; i < 5; i++) {
            // Each node differs in something the listing must show: only node 2 has an offset, and
            // the loads run 0, -1.5, -3, -4.5, -6. For node 0 the product is negative zero, which
            // is why the expected text has "-0.000000".
            r->x = x[i], r->y = 0.5, r->dx = i == 2 ? 0.25 : 0, r->dy = 0, r->carga[0] = -1.5 * i;
            // Group 2 goes to the last node only; general numbers 301 and -7 check a three-digit
            // and a negative value in the same column.
            r->numeroGrado = (uint16_t)(i == 4 ? 2 : 0), r->nudoGeneral = i == 1 ? 301 : i == 3 ? -7 : 0;
            lc_graba_nudo(i, r);
        }
        lc_libera_buffer_nudo(r);
        s_areaReal = 2.5, s_areaEstimada = 2.25;
        s_pAlinHorz[0] = horz, s_numAlinsHorz[0] = 1, s_pAlinVert[0] = nullptr, s_numAlinsVert[0] = 0;
    }
    void TearDown() override
    {
        // The globals point into this fixture object, which dies after the test, so they are
        // cleared here to keep a later test from following them.
        s_pAlinHorz[0] = nullptr, s_numAlinsHorz[0] = 0;
        lc_cierra_fichero_nudos(0);
        s_numNudosCont[0] = nullptr;
        PruebaRegistro::TearDown();
    }
    // The folder EJEMPLO is the job path's base name, without its directories or extension.
    std::string lee(const char *nombre) { return UnidadPrueba::lee(unidad.en(std::string("cad/debug/EJEMPLO/") + nombre)); }
};

}   // namespace

TEST_F(Listados, NudosYAlineacionesDeUnaMallaDeDosLosas)
{
    // termina gives -1 when the call runs to its end, so the file is read only after a complete
    // listing.
    ASSERT_EQ(termina([] { lc_vuelca_nudos_alineaciones("\\USR\\DATOS\\EJEMPLO.Q8E", "salidaG.001", 1); }), -1) << razon;
    EXPECT_EQ(lee("salidaG.001"), "Area real:     2.500000\n"
                                  "Area estimada: 2.250000\n\n"
                                  "Num. nudos: 5\n"
                                  "LOSA 0\n"
                                  "   1(   0,   0): (   0.000000,    0.500000) {+0.000, +0.000} [  -0.000000 ]\n"
                                  "LOSA 1\n"
                                  "   2(   0, 301): (   1.000000,    0.500000) {+0.000, +0.000} [  -1.500000 ]\n"
                                  "   3(   0,   0): (   2.000000,    0.500000) {+0.250, +0.000} [  -3.000000 ]\n"
                                  "LOSA 2\n"
                                  "   4(   0,  -7): (   3.000000,    0.500000) {+0.000, +0.000} [  -4.500000 ]\n"
                                  "   5(   2,   0): (   4.000000,    0.500000) {+0.000, +0.000} [  -6.000000 ]\n"
                                  "\n"
                                  "Alineaciones Horz.: 1\n"
                                  "\tAlinH 1: elementos=2\n"
                                  "\t\tElem 1: 2 I\n"
                                  "\t\tElem 2: 3 F\n"
                                  "\n"
                                  "Alineaciones Vert.: 0\n");
}

TEST_F(Listados, AlineacionesVariablesConHuecosEnBlanco)
{
    // Slots left at zero come out blank. Element 1 fills its middle and right slots, element 2
    // only its left one.
    lc_elem_alin_var_t e[2] = {};
    // Index 1 with mark 1 gives "2 I"; index 2 with mark 2 and grouping 1 gives "3 C S". The
    // middle slot has no grouping letter.
    e[0].indNudo = 1, e[0].IniContFin = 1, e[0].indNudoDer = 2, e[0].IniContFinDer = 2, e[0].agrupadoDer = 1;
    e[1].indNudoIzq = 3, e[1].IniContFinIzq = 3;
    lc_alin_var_t h[1] = {{2, e, 0, nullptr}};
    // With slab 2 current, this listing shows only nodes 4 and 5, though the heading still gives
    // the total of 5. Coordinates have three decimals here, loads still six.
    s_numLosa = 2;
    ASSERT_EQ(termina([&] { lc_vuelca_alineaciones_var("\\USR\\DATOS\\EJEMPLO.Q8E", "variable.out", 1, 0, h, nullptr, 1); }),
              -1)
        << razon;
    EXPECT_EQ(lee("variable.out"), "Num. nudos: 5\n"
                                   "LOSA 2\n"
                                   "   4(   0,  -7): (   3.000,    0.500) {+0.000, +0.000} [  -4.500000 ]\n"
                                   "   5(   2,   0): (   4.000,    0.500) {+0.000, +0.000} [  -6.000000 ]\n"
                                   "\n"
                                   "Alineaciones Horz.: 1\n"
                                   "\tAlinH 1: elementos=2\n"
                                   "\t\tElem    1:         |   2 I   |   3 C S\n"
                                   "\t\tElem    2:   4 F N |         |       \n"
                                   "\n"
                                   "Alineaciones Vert.: 0\n"
                                   "\n");
    // a grouping flag other than 0 or 1 is an internal error
    e[0].agrupadoDer = 2;
    EXPECT_EQ(termina([&] { lc_vuelca_alineaciones_var("\\USR\\DATOS\\EJEMPLO.Q8E", "variable.out", 1, 0, h, nullptr, 1); }),
              4);
}

TEST_F(Listados, ElNivelCeroNoEscribeNada)
{
    // The last argument is the output level. At 0 the variable listing also gets null tables with
    // zero counts, and both calls must still return normally.
    ASSERT_EQ(termina([] {
                  lc_vuelca_nudos_alineaciones("\\USR\\DATOS\\EJEMPLO.Q8E", "salidaL.001", 0);
                  lc_vuelca_alineaciones_var("\\USR\\DATOS\\EJEMPLO.Q8E", "variable.out", 0, 0, nullptr, nullptr, 0);
              }),
              -1);
    // Not even the debug folder may appear, so checking for the folder covers both files.
    EXPECT_FALSE(std::filesystem::exists(unidad.en("cad/debug")));
    EXPECT_EQ(lc_letra_sn(1), 'S');
    EXPECT_EQ(lc_letra_sn(0), 'N');
}
