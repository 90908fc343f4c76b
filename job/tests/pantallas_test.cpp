// Tests of the shear-wall design run and of the finite-element view of a
// leg: results created for every used wall and filled leg by leg through
// both report routes, and the mesh, node numbering, values and title the
// view is given.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cajas_obra.h"
#include "cpant.h"
#include "dimpan.h"
#include "dgmef2d.h"
#include "dlgpant.h"
#include "entpil.h"
#include "selobra.h"
#include "esftrian.h"
#include "fichero_prueba.h"
#include "geoobra.h"
#include "obra_fixture.h"
#include "obracond.h"
#include "obrapath.h"
#include "pantmef_falso.h"
#include "prueba_dep.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {
// Global because the printf-like callback has no argument through which a test could pass its own
// buffer. SetUp empties it, and a test with several runs clears it in between.
std::string s_impreso;
// Stands in for the report function of the design run. The bar added after each call shows where
// one message ends, so the expected strings also fix the number of calls.
int imprime(const char *formato, ...)
{
    char buf[512];
    va_list a;
    va_start(a, formato);
    // Text beyond 511 characters is cut, while the returned value is the full length, as with
    // printf.
    int n = vsnprintf(buf, sizeof buf, formato, a);
    va_end(a);
    s_impreso += buf;
    s_impreso += "|";
    return n;
}
}  // namespace

class PantallasCalculadas : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        // A calculated job has its concrete combinations: one group of them.
        prueba_grupos_cmb(CMB_HORMIGON, 1);
        // Four groups of one floor each, which lets pantalla() choose a wall's height by its last
        // group.
        prueba_obra_grupos(&o, {1, 1, 1, 1});
        // The paths of the results file are derived from this name, so it must be set before
        // escribe() is used.
        o.nombre = cad_duplica("/OBRAS/P.Q8E");
        o.titulo_1 = cad_duplica("P");
        vdir_crea_directorio("/OBRAS");
        for (int i = 0; i < 3; i++) prueba_anyade_punto(o.puntos, 10.0 * i, 0.0);
        // Read once the combinations and the job exist. The results files built by the tests must
        // have this same number of hypotheses.
        numHip = obcmb_numHipFrontTotal(o.datosCalc);
        // The list of calls, the refusal flag and the view callback are globals shared by the
        // tests, so they are put back to a known state here.
        prueba_armp_llamadas.clear();
        prueba_armp_rechaza = FALSO;
        prueba_registra_armp(CIERTO);
        s_impreso.clear();
        prueba_vista_mef = nullptr;
        // the view's triangles are the walls dialogs' own, as TRABEX registers them
        entpil_servicios_t e = *entpil_servicios();
        // Only these two entries change: the table was copied from the registered one so that its
        // other services are kept when it is registered again.
        e.mef2d_crea_triangulo = mef2d_crea_triangulo;
        e.mef2d_libera_triangulo = mef2d_libera_triangulo;
        entpil_registra_servicios(&e);
        prueba_registra_vista_mef(CIERTO);
    }
    void TearDown() override
    {
        obra_libera(&o);
        prueba_registra_armp(FALSO);
        prueba_registra_vista_mef(FALSO);
        entpil_servicios_t e = *entpil_servicios();
        // Empties the slots again, so that a later test does not find services it did not
        // register.
        e.mef2d_crea_triangulo = NULL;
        e.mef2d_libera_triangulo = NULL;
        entpil_registra_servicios(&e);
        // The callbacks set by the tests capture local variables by reference, so none may outlive
        // its test.
        prueba_vista_mef = nullptr;
        PruebaObra::TearDown();
    }
    // A type of the given points and legs on floors 1 to numPlantas, used
    // once with the reference ref.
    void pantalla(const double (*xy)[2], uint16_t n, const uint16_t (*tramos)[2], uint16_t nt, uint16_t gpf,
                  const char *ref)
    {
        void *d = NULL;
        cpant_crea_pantalla(&d, &o);
        pantalla_t *p = (pantalla_t *)d;
        p->gpi = 0;
        p->gpf = gpf;
        // Turns the range of groups into the first floor and the number of floors. With one floor
        // per group, gpf 3 gives wall A its three floors and gpf 2 gives wall B two.
        obra_plantas_de_grupos(&o, 0, gpf, &p->primeraPlanta, &p->numPlantas);
        geo_t g;
        prueba_geo_pantalla(&g, xy, n, tramos, nt, 150, 100, p);
        // The next free index, taken before the insertion, is the one the new type will have.
        uint16_t t = o.pantallas->numGeoTipo;
        geo_pon_tipo(o.pantallas, t, &g, &o);
        geoUsada_t u;
        obra_pantusada_defecto(&o, &u);
        u.geoTipo = t;
        // The new use goes after the existing ones, and the index returned is the one to work with
        // from here on.
        uint16_t i = obra_inserta_pantusada(&o, &u, (uint16_t)(1 + o.pantallas->numGeoUsadas));
        // The inserted use is still modified after this release, so it must not depend on what u
        // held.
        obra_libera_geousada(&o, &u);
        // The default reference is released before the pointer is replaced.
        cad_libera(o.pantallas->geoUsada[i].pantUsada.ref);
        o.pantallas->geoUsada[i].pantUsada.ref = cad_duplica(ref);
    }
    // Wall A is an L of two legs over three floors and wall B a single leg over two, three legs in
    // all. The results files of the tests have to match these counts.
    void dos_pantallas()
    {
        const double L[3][2] = {{0, 0}, {2, 0}, {2, 3}};
        const uint16_t tL[2][2] = {{0, 1}, {1, 2}};
        pantalla(L, 3, tL, 2, 3, "A");
        const double R[2][2] = {{0, 0}, {0, 4}};
        const uint16_t tR[1][2] = {{0, 1}};
        pantalla(R, 2, tR, 1, 2, "B");
    }
    // Describes the results of one wall, floor by floor and leg by leg within each floor. Floor p
    // goes from level 3p to 3p + 3. Each leg has 2 divisions along it and nty in height, and an
    // odd nty serves to provoke the reports of the mesh.
    static PruebaPantallaDep fichero(uint16_t lados, uint16_t plantas, uint16_t numHip, uint16_t nty = 2)
    {
        PruebaPantallaDep w;
        w.numLados = lados;
        w.numPlantas = plantas;
        w.registro.resize(plantas);
        for (uint16_t p = 0; p < plantas; p++)
            for (uint16_t l = 0; l < lados; l++)
                w.registro[p].push_back(prueba_registro_dep(p, l, numHip, 2, nty, 3.0 * p, 3.0 * p + 3));
        return w;
    }
    void escribe(const std::string &bytes)
    {
        // The name of the job with its extension changed, so P.Q8E gives P.DEP. The string belongs
        // to the caller.
        char *r = opath_fichero_obra_tmp(o.nombre, ".DEP");
        prueba_escribe(r, bytes);
        cad_libera(r);
    }
    obra_t o;
    uint16_t numHip = 0;
};

TEST_F(PantallasCalculadas, CadaPantallaRecibeSusArmadosRellenos)
{
    dos_pantallas();
    escribe(prueba_fichero_dep(numHip, {fichero(2, 3, numHip), fichero(1, 2, numHip)}));
    o.con_resultados = CIERTO;
    // The two last arguments are alternative report routes: a progress window or a printf-like
    // function. One of them is left NULL.
    dimpan_dimensiona(&o, NULL, imprime);
    EXPECT_EQ(s_impreso, "Dimensionado de pantallas|Pantalla 1 (A)|Pantalla 2 (B)|");
    // Legs in order, forces without displacements, every floor's record linked.
    std::vector<std::string> esperadas{"2 3 - esf 3", "3 3 - esf 3", "2 2 - esf 2"};
    // One entry per leg. The first number is 2 plus the index of the leg within its wall, the
    // second is the number of floors of the wall.
    EXPECT_EQ(prueba_armp_llamadas, esperadas);
    const uint16_t lados[2] = {2, 1}, plantas[2] = {3, 2};
    for (uint16_t i = 0; i < 2; i++) {
        const result_pantalla_t *r = o.pantallas->geoUsada[i].pantUsada.result;
        ASSERT_NE(r, nullptr);
        for (uint16_t p = 0; p < plantas[i]; p++) {
            // Asserted before the loop below takes pointers out of the array.
            ASSERT_EQ(arr_GetNumElementos(r->planta[p]), lados[i]);
            for (uint16_t l = 0; l < lados[i]; l++) {
                const armado2d_t *a = (const armado2d_t *)arr_GetPuntero(r->planta[p], l);
                // Each leg has its own value, 2 for leg 0 and 3 for leg 1, so results stored under
                // the wrong leg would be noticed.
                EXPECT_EQ(a->caraIzq.separacionH, 2.0 + l) << "filled from its own leg";
                EXPECT_EQ(a->numRamas, 2);
            }
        }
    }
}

TEST_F(PantallasCalculadas, SinPantallasSoloLaCabeceraYConVentanaDeProgreso)
{
    escribe(prueba_fichero_dep(numHip, {}));
    o.con_resultados = CIERTO;
    dimpan_dimensiona(&o, NULL, imprime);
    EXPECT_EQ(s_impreso, "Dimensionado de pantallas|");
    EXPECT_TRUE(prueba_armp_llamadas.empty());
    dimpan_dimensiona(&o, NULL, NULL);   // nothing reported, nothing to design
    // The job is marked as having no results while walls are added to it, until a matching file
    // has been written.
    o.con_resultados = FALSO;
    s_impreso.clear();

    // A progress report: the heading as a complete line, each wall as a
    // temporary line that the next blanks.
    dos_pantallas();
    escribe(prueba_fichero_dep(numHip, {fichero(2, 3, numHip), fichero(1, 2, numHip)}));
    o.con_resultados = CIERTO;
    FILE *log = lc_fopen("/OBRAS/PROG.LOG", "wb", "prueba", __LINE__);
    progreso_t *prg = prg_crea(0, NULL, "Armado", 5, 60, FALSO, CIERTO, log, FALSO, FALSO);
    // The other route: a progress object and no function.
    dimpan_dimensiona(&o, prg, NULL);
    prg_fin(prg);
    std::string t;
    // Opened only after prg_fin has ended the report.
    FILE *lf = lc_fopen("/OBRAS/PROG.LOG", "rb", "prueba", __LINE__);
    for (int ch; (ch = fgetc(lf)) != EOF;) t.push_back((char)ch);
    lc_fclose(lf);
    EXPECT_EQ(s_impreso, "");
    // The heading ends in CR and LF, the wall's line in CR alone, which goes back to the start of
    // the same line so that the next text covers it.
    EXPECT_NE(t.find("Dimensionado de pantallas\r\nPantalla 1 (A)\r"), std::string::npos) << t;
    EXPECT_NE(t.find("\rPantalla 2 (B)"), std::string::npos) << t;
    // The earlier runs of this test had no walls, so the three calls all belong to this one.
    EXPECT_EQ(prueba_armp_llamadas.size(), 3u);
}

// Without the design (its slot empty) the run creates the results, designs
// nothing and says once that it is not available; each side the design
// refuses gets a box of its own and the run goes on with the next one.
TEST_F(PantallasCalculadas, SinDisenoNoDisponibleYLadoRechazadoAvisado)
{
    dos_pantallas();
    escribe(prueba_fichero_dep(numHip, {fichero(2, 3, numHip), fichero(1, 2, numHip)}));
    o.con_resultados = CIERTO;
    prueba_registra_armp(FALSO);
    // Started before the run so that its message boxes can be shown and counted, and stopped after
    // the second run.
    ventanas_arranca();
    // More keys than boxes expected: an extra box would be closed and counted, and the test would
    // fail on the number instead of waiting for a key.
    cajas_teclas() = {PLAT_VK_RETURN, PLAT_VK_RETURN, PLAT_VK_RETURN, PLAT_VK_RETURN};
    dimpan_dimensiona(&o, NULL, imprime);
    EXPECT_EQ(cajas_vistas(), 1) << "said once for the three sides";
    EXPECT_TRUE(prueba_armp_llamadas.empty());
    const armado2d_t *a = (const armado2d_t *)arr_GetPuntero(o.pantallas->geoUsada[0].pantUsada.result->planta[0], 0);
    // The results exist, but the diameter index still has the value that marks it as not chosen.
    EXPECT_EQ(a->caraIzq.indDiamH, USHRT_MAX) << "untouched";

    // The results of the first run have to go, because creating them again requires an empty
    // result pointer.
    for (uint16_t i = 0; i < 2; i++)
        cpant_libera_result(&o.pantallas->geoUsada[i].pantUsada, geo_pantalla_usada(o.pantallas, i));
    prueba_registra_armp(CIERTO);
    prueba_armp_rechaza = CIERTO;
    // Counts start again, so the 3 below belongs to the second run only.
    cajas_vistas() = 0;
    cajas_teclas() = {PLAT_VK_RETURN, PLAT_VK_RETURN, PLAT_VK_RETURN, PLAT_VK_RETURN};
    dimpan_dimensiona(&o, NULL, imprime);
    ventanas_para();
    EXPECT_EQ(prueba_armp_llamadas.size(), 3u) << "every side tried";
    // One box per refused side: two for wall A and one for wall B.
    EXPECT_EQ(cajas_vistas(), 3);
}

TEST_F(PantallasCalculadas, ArgumentosProhibidos)
{
    dos_pantallas();
    escribe(prueba_fichero_dep(numHip, {fichero(2, 3, numHip), fichero(1, 2, numHip)}));
    o.con_resultados = CIERTO;
    dimpan_crea_resultados(&o.pantallas->geoUsada[0].pantUsada, &o.pantallas->geoTipo[0]);
    // Announces that one report is expected from the next call, which creates results over
    // existing ones.
    ignora_informes(1);
    dimpan_crea_resultados(&o.pantallas->geoUsada[0].pantUsada, &o.pantallas->geoTipo[0]);
    EXPECT_EQ(informes("pu->result == NULL"), 1);
    FILE *log = lc_fopen("/OBRAS/PROG.LOG", "wb", "prueba", __LINE__);
    progreso_t *prg = prg_crea(0, NULL, "Armado", 5, 60, FALSO, CIERTO, log, FALSO, FALSO);
    // Released so that the run below finds the pointer empty and its only report is the one about
    // the two routes.
    cpant_libera_result(&o.pantallas->geoUsada[0].pantUsada, geo_pantalla_usada(o.pantallas, 0));
    ignora_informes(1);
    // Both routes at once are not allowed. The call reports it and goes on with the progress
    // window, leaving the function unused.
    dimpan_dimensiona(&o, prg, imprime);
    EXPECT_EQ(informes("progreso == NULL || func_printf == NULL"), 1);
    EXPECT_EQ(s_impreso, "") << "the window wins";
    prg_fin(prg);
}

// The view of leg 1 of wall A: three floors of 2 x 2 divisions.
TEST_F(PantallasCalculadas, VistaDeUnLado)
{
    dos_pantallas();
    escribe(prueba_fichero_dep(numHip, {fichero(2, 3, numHip), fichero(1, 2, numHip)}));
    o.con_resultados = CIERTO;
    // The view needs the results of the walls in place. Only the creation is called, as no design
    // is needed to draw the mesh.
    for (uint16_t i = 0; i < 2; i++) dimpan_crea_resultados(&o.pantallas->geoUsada[i].pantUsada, &o.pantallas->geoTipo[o.pantallas->geoUsada[i].geoTipo]);
    bool vista = false;
    // The checks run inside this callback, while dlgpant_muestra is working. A failed ASSERT
    // leaves only the lambda, and the flag tells the test whether the view was called at all.
    prueba_vista_mef = [&](const char *titulo, const array_t *tri, const array_t *nud, const array_t *esp,
                           const array_t *nom, double c, double s) {
        vista = true;
        EXPECT_STREQ(titulo, "Pantalla: A, Lado: 1");
        // Nine nodes a floor, 3 by 3, for three floors. Neighbouring floors do not share the nodes
        // of their common edge.
        ASSERT_EQ(arr_GetNumElementos(nud), 27u);
        // Four cells a floor, two triangles each: 3 x 4 x 2 = 24.
        ASSERT_EQ(arr_GetNumElementos(tri), 24u);
        ASSERT_EQ(arr_GetNumElementos(esp), 3u);
        for (uint32_t p = 0; p < 3; p++) EXPECT_DOUBLE_EQ(arr_GetDouble(esp, p), 0.25);
        EXPECT_EQ(arr_GetNumElementos(nom), (uint32_t)obcmb_numHipRealTotal(o.datosCalc));
        // The file's leg 1 runs from (0, 0) to (3, 0).
        EXPECT_DOUBLE_EQ(c, 1.0);
        EXPECT_DOUBLE_EQ(s, 0.0);
        // Node 13: floor 1, row 1, column 1, at 1.5 along and level 4.5.
        const nudo_muro *n = (const nudo_muro *)arr_GetPuntero(nud, 13);
        // 13 is 1 x 9 + 1 x 3 + 1: nodes are numbered by floor, then by row, then by column. The
        // leg is 3 long with 2 divisions, hence 1.5, and floor 1 goes from level 3 to 6, hence
        // 4.5.
        EXPECT_EQ(n->indice_sector, 1);
        EXPECT_DOUBLE_EQ(n->x, 1.5);
        EXPECT_DOUBLE_EQ(n->y, 4.5);
        // Six displacements and eight forces per hypothesis, one hypothesis after another.
        ASSERT_EQ(arr_GetNumElementos(n->desplazamientos), 6u * numHip);
        ASSERT_EQ(arr_GetNumElementos(n->esfuerzos), 8u * numHip);
        // The file goes by columns and the mesh by rows: here the column is multiplied by 3 and
        // the row added. For this central node both orders give 4.
        uint64_t k = ((1u * 3 + 1) * numHip + (numHip - 1u));   // column 1, row 1, last hypothesis
        EXPECT_EQ(arr_GetDouble(n->desplazamientos, 6u * (numHip - 1u) + 2), prueba_valor_dep(1, 1, 1, k * 6 + 2));
        EXPECT_EQ(arr_GetDouble(n->esfuerzos, 8u * (numHip - 1u) + 7), prueba_valor_dep(2, 1, 1, k * 8 + 7));
        // Cell (0, 0) of floor 0 is split from bottom-right to top-left.
        auto nudos_de = [](const triangulo_mef2d *t) { return std::vector<int32_t>{t->nudo1, t->nudo2, t->nudo3}; };
        const triangulo_mef2d *t0 = (const triangulo_mef2d *)arr_GetPuntero(tri, 0);
        const triangulo_mef2d *t1 = (const triangulo_mef2d *)arr_GetPuntero(tri, 1);
        // Nodes 0 and 1 are the bottom corners, 3 and 4 the top ones. Both triangles contain 1 and
        // 3, the ends of the diagonal.
        EXPECT_EQ(nudos_de(t0), (std::vector<int32_t>{0, 1, 3}));
        EXPECT_EQ(nudos_de(t1), (std::vector<int32_t>{1, 4, 3}));
        // The second vertex of this triangle is node 4, the centre of the floor's mesh.
        EXPECT_DOUBLE_EQ(t1->x2, 1.5);
        EXPECT_DOUBLE_EQ(t1->y2, 1.5);
        // Entry 1 is the middle of the side between the second and third vertices, (1.5, 0) and
        // (0, 1.5).
        EXPECT_DOUBLE_EQ(t0->medios[1][0], 0.75) << "midpoint of bottom-right and top-left";
        EXPECT_DOUBLE_EQ(t0->medios[1][1], 0.75);
        // Cell (0, 1): from bottom-left to top-right.
        const triangulo_mef2d *t2 = (const triangulo_mef2d *)arr_GetPuntero(tri, 2);
        const triangulo_mef2d *t3 = (const triangulo_mef2d *)arr_GetPuntero(tri, 3);
        // The corners are 1, 2, 4 and 5, and the shared side joins 1 and 5. The diagonal changes
        // direction from one cell to the next.
        EXPECT_EQ(nudos_de(t2), (std::vector<int32_t>{1, 2, 5}));
        EXPECT_EQ(nudos_de(t3), (std::vector<int32_t>{1, 5, 4}));
        // The second floor's triangles use nodes 9 to 17.
        for (uint32_t i = 8; i < 16; i++) {
            // With eight triangles a floor, 8 to 15 are those of floor 1, and its nodes start at
            // 9.
            const triangulo_mef2d *t = (const triangulo_mef2d *)arr_GetPuntero(tri, i);
            EXPECT_EQ(t->indiceSector, 1u);
            for (int32_t n : nudos_de(t)) {
                EXPECT_GE(n, 9);
                EXPECT_LE(n, 17);
            }
        }
    };
    // Wall 0, leg 1: both indexes start at 0, as does the leg in the title.
    dlgpant_muestra(&o, 0, 1);
    EXPECT_TRUE(vista);
}

// A job without its shear-wall results file: the view says so with the
// file's name, and nothing is read (the reader would stop the program).
TEST_F(PantallasCalculadas, SinFicheroDeResultadosLoDiceYSigue)
{
    dos_pantallas();
    o.con_resultados = CIERTO;
    bool vista = false;
    prueba_vista_mef = [&](const char *, const array_t *, const array_t *, const array_t *, const array_t *, double,
                           double) { vista = true; };
    // No results file was written for this job, although it is marked as having results; that is
    // the case under test.
    const std::string m = prueba_mensajes_test(unidad, [&] { dlgpant_muestra(&o, 0, 1); });
    EXPECT_FALSE(vista);
    EXPECT_NE(m.find("P.DEP"), std::string::npos) << m;
}

// Without the walls' view in the program the leg builds no mesh and says
// the view is not available.
TEST_F(PantallasCalculadas, SinLaVistaDeLosMurosAvisa)
{
    dos_pantallas();
    escribe(prueba_fichero_dep(numHip, {fichero(2, 3, numHip), fichero(1, 2, numHip)}));
    o.con_resultados = CIERTO;
    for (uint16_t i = 0; i < 2; i++) dimpan_crea_resultados(&o.pantallas->geoUsada[i].pantUsada, &o.pantallas->geoTipo[o.pantallas->geoUsada[i].geoTipo]);
    // Removed after SetUp had registered it. The callback is still set below, so a call to the
    // view by some other way would be noticed.
    prueba_registra_vista_mef(FALSO);
    bool vista = false;
    prueba_vista_mef = [&](const char *, const array_t *, const array_t *, const array_t *, const array_t *, double,
                           double) { vista = true; };
    const std::string m = prueba_mensajes_test(unidad, [&] { dlgpant_muestra(&o, 0, 1); });
    EXPECT_FALSE(vista);
    EXPECT_NE(m.find(SELOBRA_NO_DISPONIBLE), std::string::npos) << m;
}

TEST_F(PantallasCalculadas, MallaConDivisionesImpares)
{
    dos_pantallas();
    // Three divisions in height for wall A only; wall B keeps the default 2.
    escribe(prueba_fichero_dep(numHip, {fichero(2, 3, numHip, 3), fichero(1, 2, numHip)}));
    datosPant_t d;
    lpant_lee(&o, 0, 0, &d, CIERTO, CIERTO, FALSO);
    array_t *t, *n, *e;
    // Leg 0 of wall A has three floors, and each one raises its own report about the odd number.
    ignora_informes(3);
    dlgpant_malla(numHip, &d, &t, &n, &e);
    EXPECT_EQ(informes("ny % 2 == 0"), 3) << "one report a floor";
    // The mesh is delivered in spite of the reports, so it has to be released: triangles and nodes
    // each with their own function, the thicknesses as a plain array.
    arr_DestruirPunteros(t, dlgpant_libera_triangulo);
    arr_DestruirPunteros(n, esftrian_libera_nudo);
    arr_Destruir(e);
    lpant_libera(&d);
}
