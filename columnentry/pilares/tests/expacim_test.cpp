// Tests of the export of the founded columns' starts: the concrete codes and
// their warnings, the records the exchange writer is handed for a designed
// job compared field by field (the sign table of the base forces, a column
// above the foundation left out, the reinforcement pairs, the face without
// bars), the codes that forbid start reinforcement, a job without columns,
// a calculated job of three columns exported whole from its forces file
// with two hypotheses (hand figures), the writer missing ("not
// available", nothing handed over) and a founded column without design
// results refused by name with nothing handed over.
#include "expacim.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cotas.h"
#include "datcalc.h"
#include "diseno_prueba.h"
#include "prueba_exporcim.h"
#include "cajas_obra.h"

namespace {

// The foundation program's catalog of the build's drive, on the test's drive.
void instala_catalogo_cimentacion(UnidadPrueba &unidad)
{
    const std::filesystem::path c =
        std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/GRUNDEL/PROGRAMA/GRUND.t01";
    std::filesystem::create_directories(unidad.en("usr/VELK/GRUNDEL/PROGRAMA"));
    std::filesystem::copy_file(c, unidad.en("usr/VELK/GRUNDEL/PROGRAMA/GRUND.t01"));
}

class NormaExportada : public ObraPilares {
protected:
    void SetUp() override
    {
        ObraPilares::SetUp();
        instala_catalogo_cimentacion(unidad);
        ventanas_arranca();
    }
    void TearDown() override
    {
        ventanas_para();
        ObraPilares::TearDown();
    }
};

TEST_F(NormaExportada, CadaCodigoDaElSuyoOElUnoYDiceSiVaElArmado)
{
    struct {
        int32_t norma, exportada;
        bool armado;
        int cajas;
    } casos[] = {{1, 1, true, 0}, {2, 2, true, 0}, {5, 5, true, 0}, {3, 1, true, 1},
                 {4, 1, true, 1}, {6, 1, false, 1}, {7, 1, false, 1}};
    for (const auto &c : casos) {
        cajas_vistas() = 0;
        cajas_teclas() = {PLAT_VK_RETURN};
        int32_t n = -1;
        EXPECT_EQ(expacim_norma_horm_a_exportar(c.norma, &n) != 0, c.armado) << c.norma;
        EXPECT_EQ(n, c.exportada) << c.norma;
        EXPECT_EQ(cajas_vistas(), c.cajas) << c.norma;
    }
}

class Exportacion : public ObraDiseno {
protected:
    void SetUp() override
    {
        ObraDiseno::SetUp();
        instala_catalogo_cimentacion(unidad);
        ventanas_arranca();
        o.con_estructura = CIERTO;
        o.calculada = CIERTO;
        o.titulo_1 = cad_duplica("Edificio");
        o.titulo_2 = cad_duplica("Norte");
        o.normaAceroConf = 3;
        o.normaAceroLam = 4;
        o.horm_forjados_cimentacion.indice = (uint16_t)(horm + 1);
        o.acero_barras_pilares.tipo = MAT_ACERO;
        o.datosCalc = datcalc_crea();
        datcalc_anyade_hipotesis(o.datosCalc, 0, 1., 0., FALSO, 0.);
        o.puntos = (geo_t *)mem_calloc(1, sizeof(geo_t));
        cota_inic_geo(o.puntos, 0, NULL, NULL, NULL, NULL, NULL, NULL);
        const cota_ref_t nulo = cota_punto_nulo();
        cota_anyade_coord(&nulo, 2.0, &nulo, 3.0, NULL, NULL, &o.puntos->PunBase, 0);
        entrada_r({4, (uint8_t)diams[1]}, {2, (uint8_t)diams[0]}, {0, 0});
        prueba_exporcim_registra();
    }
    void TearDown() override
    {
        prueba_exporcim_quita();
        ventanas_para();
        cota_libera_geo(o.puntos, NULL, NULL);
        mem_free(o.puntos);
        datcalc_libera(o.datosCalc);
        cad_libera(o.titulo_1);
        cad_libera(o.titulo_2);
        ObraDiseno::TearDown();
    }
    // A column designed with one light set a span; its lowest span has two
    // force points whose stored values of the one hypothesis are these.
    pilar_t *disenada(const char *ref)
    {
        pilar_t *p = columna({1, 1});
        cad_libera(p->ref);
        p->ref = cad_duplica(ref);
        disena(p, {{4, 0.2, 0.1}}, {{{4, 0.2, 0.1}}, {{4, 0.2, 0.1}}});
        obtramo_calculo(p, 0)->numPuntosEsf = 2;
        obtramo_calculo(p, 0)->posEsfuerzos = 0;
        return p;
    }
    void fuerzas()
    {
        // stored as N, Qy, -Qx, T, Mx, My = 10, 2, 3, 0.5, 4, 5
        escribe_resultado(".EHP", prueba_ehp({{{10, 4, 5, -3, 2, 0.5}}, {{1, 1, 1, 1, 1, 1}}}));
    }
    std::filesystem::path fichero(const char *ext) { return unidad.en(std::string("OBRAS/PIL.") + ext); }
    // The header every test job hands over, with its concrete code.
    void cabecera(const ExportacionRecibida &r, int32_t norma)
    {
        EXPECT_EQ(r.comentario, "Edificio Norte");
        EXPECT_EQ(r.normaHorm, norma);
        EXPECT_EQ(r.normaAceroConf, 3);
        EXPECT_EQ(r.normaAceroLam, 4);
        EXPECT_EQ(r.tipoHipotesis, std::vector<uint16_t>{1});
        EXPECT_EQ(r.indHormCimentacion, horm + 1u);
        EXPECT_EQ(r.indAceroBarras, acero);
    }
    static bool vacio(const expacim_barras_t &b) { return b.indDiam == 0 && b.numBarras == 0; }
};

TEST_F(Exportacion, LosRegistrosLlevanLaCabeceraYElArranqueConSusSignos)
{
    pilar_t *p = disenada("P7");
    ASSERT_NE(p->result, nullptr);
    ASSERT_FALSE(p->result->arranque.insuficiente);
    p->giro = M_PI / 2;
    p->desplazamiento_x = 0.1;
    p->desplazamiento_y = 0.2;
    p->fijacion = 3;
    fuerzas();
    const armado_rect_t &rr = p->result->arranque.rr;

    ASSERT_TRUE(expacim_exporta(&o));
    const RegistroExporcim &reg = prueba_exporcim();
    ASSERT_EQ(reg.entregas.size(), 1u);
    const ExportacionRecibida &r = reg.entregas[0];
    EXPECT_EQ(r.nombre, "\\OBRAS\\PIL");   // the job's path without its extension
    cabecera(r, 1);
    ASSERT_EQ(r.pilares.size(), 1u);
    const PilarRecibido &c = r.pilares[0];
    EXPECT_EQ(c.referencia, "P7");
    EXPECT_EQ(c.tipoPieza, DESCPIEZ_HORMIGON_RECTANGULAR);
    EXPECT_NEAR(c.x, 2.0 - 0.2, 1e-12);
    EXPECT_NEAR(c.y, 3.0 + 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(c.angulo, M_PI / 2);
    EXPECT_EQ(c.fijacion, 3);
    EXPECT_EQ(c.armEsquinas.indDiam, rr.esq.indDiam);
    EXPECT_EQ(c.armEsquinas.numBarras, 4);
    EXPECT_EQ(c.armCaraX.numBarras, rr.caraX.numBarras);
    EXPECT_EQ(c.armCaraX.indDiam, rr.caraX.numBarras > 0 ? rr.caraX.indDiam : 0);
    EXPECT_EQ(c.armCaraY.numBarras, rr.caraY.numBarras);
    EXPECT_EQ(c.armCaraY.indDiam, rr.caraY.numBarras > 0 ? rr.caraY.indDiam : 0);
    EXPECT_TRUE(vacio(c.armCircular));
    EXPECT_FALSE(c.conPlaca);
    // stored N, Qy, -Qx, T, Mx, My = 10, 2, 3, 0.5, 4, 5
    EXPECT_EQ(c.axiles, std::vector<double>{10.0});
    EXPECT_EQ(c.cortantesX, std::vector<double>{3.0});
    EXPECT_EQ(c.cortantesY, std::vector<double>{-2.0});
    EXPECT_EQ(c.torsores, std::vector<double>{0.5});
    EXPECT_EQ(c.momentosX, std::vector<double>{-4.0});
    EXPECT_EQ(c.momentosY, std::vector<double>{-5.0});
    EXPECT_EQ(reg.cabecerasLiberadas, 1);
    EXPECT_EQ(reg.pilaresLiberados, 1);
    EXPECT_EQ(cajas_vistas(), 0);
}

// A calculated job taken the whole way: three columns designed by the
// column design from their worst-case sets, two real hypotheses (dead and
// live) in the forces file, P1 starting on the foundation, P2 founded above
// it ('C'), P3 propped ('A'); the export reads the start of every founded
// column from the forces file and hands the writer the two records, figures
// worked by hand from the stored forces (N, Mx, My, Qx, Qy, T go as N, -Mx,
// -My, -Qx, -Qy, T) and from the plan (the offset turned by the column's
// angle), bars as designed.
TEST_F(Exportacion, UnaObraCalculadaSeExportaEnteraDesdeSusFicheros)
{
    datcalc_anyade_hipotesis(o.datosCalc, 1, 1., 0., FALSO, 0.);   // live load
    const cota_ref_t nulo = cota_punto_nulo();
    cota_anyade_coord(&nulo, 7.5, &nulo, 3.0, NULL, NULL, &o.puntos->PunBase, 0);
    cota_anyade_coord(&nulo, 7.5, &nulo, 8.0, NULL, NULL, &o.puntos->PunBase, 0);
    std::vector<pilar_t *> cols;
    for (const char *ref : {"P1", "P2", "P3"}) {
        pilar_t *p = columna({1, 1});
        cad_libera(p->ref);
        p->ref = cad_duplica(ref);
        cols.push_back(p);
    }
    const sets_t sets = {{4, 0.2, 0.1}};
    disena_obra(cols, {{sets, sets}, {sets, sets}, {sets, sets}});
    // the plan: P1 offset (0.1, -0.05) unturned at (2, 3); P2 at (7.5, 3)
    // turned a quarter with offset (0.1, 0.2); P3 at (7.5, 8)
    for (uint16_t i = 0; i < 3; i++) {
        pilar_t *p = &o.pilar[i];
        ASSERT_NE(p->result, nullptr) << i;
        p->punto = i;
        obtramo_calculo(p, 0)->numPuntosEsf = 2;
        obtramo_calculo(p, 0)->posEsfuerzos = 6 * 2 * i;
    }
    o.pilar[0].desplazamiento_x = 0.1;
    o.pilar[0].desplazamiento_y = -0.05;
    o.pilar[0].fijacion = 1;
    o.pilar[1].giro = M_PI / 2;
    o.pilar[1].desplazamiento_x = 0.1;
    o.pilar[1].desplazamiento_y = 0.2;
    o.pilar[1].fijacion = 5;
    o.pilar[1].gpi = 1;
    o.pilar[1].cimentacion_o_apeo = 'C';
    o.pilar[2].gpi = 1;
    o.pilar[2].cimentacion_o_apeo = 'A';
    // the forces file: every column's bottom and top points, dead and live;
    // the starts read the bottom one
    const prueba_esf_t p1g = {12, 1.5, -2.5, 0.25, -0.75, 0.05}, p1q = {4, 0.5, 0.25, -0.125, 0.375, 0};
    const prueba_esf_t p2g = {30, -3, 6, 1, 2, -0.5}, p2q = {8, 0, -1, 0.5, 0, 0.25};
    const prueba_esf_t p3 = {99, 99, 99, 99, 99, 99}, cabeza = {1, 1, 1, 1, 1, 1};
    escribe_resultado(".EHP", prueba_ehp({{p1g, p1q}, {cabeza, cabeza}, {p2g, p2q}, {cabeza, cabeza}, {p3, p3},
                                          {cabeza, cabeza}}));

    ASSERT_TRUE(expacim_exporta(&o));
    ASSERT_EQ(prueba_exporcim().entregas.size(), 1u);
    const ExportacionRecibida &r = prueba_exporcim().entregas[0];
    EXPECT_EQ(r.nombre, "\\OBRAS\\PIL");
    EXPECT_EQ(r.comentario, "Edificio Norte");
    EXPECT_EQ(r.normaHorm, 1);
    EXPECT_EQ(r.tipoHipotesis, (std::vector<uint16_t>{1, 2}));
    ASSERT_EQ(r.pilares.size(), 2u);
    struct Esperado {
        const char *ref;
        double x, y, angulo;
        int32_t fijacion;
        prueba_esf_t g, q;
    } esperados[] = {{"P1", 2.1, 2.95, 0, 1, p1g, p1q}, {"P2", 7.5 - 0.2, 3.0 + 0.1, M_PI / 2, 5, p2g, p2q}};
    for (size_t i = 0; i < 2; i++) {
        const Esperado &e = esperados[i];
        const PilarRecibido &c = r.pilares[i];
        SCOPED_TRACE(e.ref);
        EXPECT_EQ(c.referencia, e.ref);
        EXPECT_NEAR(c.x, e.x, 1e-12);
        EXPECT_NEAR(c.y, e.y, 1e-12);
        EXPECT_DOUBLE_EQ(c.angulo, e.angulo);
        EXPECT_EQ(c.fijacion, e.fijacion);
        EXPECT_EQ(c.axiles, (std::vector<double>{e.g.N, e.q.N}));
        EXPECT_EQ(c.momentosX, (std::vector<double>{-e.g.Mx, -e.q.Mx}));
        EXPECT_EQ(c.momentosY, (std::vector<double>{-e.g.My, -e.q.My}));
        EXPECT_EQ(c.cortantesX, (std::vector<double>{-e.g.Qx, -e.q.Qx}));
        EXPECT_EQ(c.cortantesY, (std::vector<double>{-e.g.Qy, -e.q.Qy}));
        EXPECT_EQ(c.torsores, (std::vector<double>{e.g.T, e.q.T}));
        // the start's bars as the design took them from the fixture's
        // table: four corners, two bars on one pair of faces, none on the
        // other, each pair where the design put it
        const tramo_result_t &a = o.pilar[i].result->arranque;
        ASSERT_FALSE(a.insuficiente);
        EXPECT_EQ(c.tipoPieza, DESCPIEZ_HORMIGON_RECTANGULAR);
        EXPECT_EQ(c.armEsquinas.numBarras, 4);
        EXPECT_EQ(c.armEsquinas.indDiam, diams[1]);
        EXPECT_EQ(c.armCaraX.numBarras, a.rr.caraX.numBarras);
        EXPECT_EQ(c.armCaraY.numBarras, a.rr.caraY.numBarras);
        const expacim_barras_t &con = c.armCaraX.numBarras > 0 ? c.armCaraX : c.armCaraY;
        const expacim_barras_t &sin = c.armCaraX.numBarras > 0 ? c.armCaraY : c.armCaraX;
        EXPECT_EQ(con.numBarras, 2);
        EXPECT_EQ(con.indDiam, diams[0]);
        EXPECT_TRUE(vacio(sin));
        EXPECT_TRUE(vacio(c.armCircular));
        EXPECT_FALSE(c.conPlaca);
    }
    EXPECT_EQ(prueba_exporcim().cabecerasLiberadas, 1);
    EXPECT_EQ(prueba_exporcim().pilaresLiberados, 2);
    EXPECT_EQ(cajas_vistas(), 0);
}

TEST_F(Exportacion, LaRespuestaDelEscritorEsLaDeLaExportacion)
{
    disenada("P2");
    fuerzas();
    prueba_exporcim().respuesta = FALSO;
    EXPECT_FALSE(expacim_exporta(&o));
    EXPECT_EQ(prueba_exporcim().entregas.size(), 1u);
    EXPECT_EQ(prueba_exporcim().pilaresLiberados, 1);
}

TEST_F(Exportacion, LosCodigosSinArmadoExportanParesVaciosYUnPilarAlzadoNoVa)
{
    pilar_t *p = disenada("P1");
    pilar_t *alzado = columna({1, 1});
    alzado->gpi = 1;
    alzado->cimentacion_o_apeo = 'A';
    pilar_t tabla[2] = {*p, *alzado};
    o.pilar = tabla;
    o.numPilares = 2;
    o.normaHorm = 6;
    fuerzas();
    cajas_teclas() = {PLAT_VK_RETURN};
    ASSERT_TRUE(expacim_exporta(&o));
    ASSERT_EQ(prueba_exporcim().entregas.size(), 1u);
    const ExportacionRecibida &r = prueba_exporcim().entregas[0];
    cabecera(r, 1);
    ASSERT_EQ(r.pilares.size(), 1u);
    const PilarRecibido &c = r.pilares[0];
    EXPECT_EQ(c.referencia, "P1");
    for (const expacim_barras_t *b : {&c.armEsquinas, &c.armCaraX, &c.armCaraY, &c.armCircular})
        EXPECT_TRUE(vacio(*b));
    EXPECT_FALSE(c.conPlaca);
    EXPECT_EQ(c.axiles, std::vector<double>{10.0});
    EXPECT_EQ(cajas_vistas(), 1);   // the code's warning
    o.pilar = p;
    o.numPilares = 1;
}

TEST_F(Exportacion, UnaObraSinPilaresExportaSoloLaCabecera)
{
    escribe_resultado(".DEP", "");
    escribe_resultado(".EPG", "");
    o.pilar = NULL;
    o.numPilares = 0;
    o.pantallas = (geoObra_t *)mem_calloc(1, sizeof(geoObra_t));
    o.pantallas->numGeoUsadas = 1;
    const BOOL r = expacim_exporta(&o);
    o.pantallas->numGeoUsadas = 0;
    mem_free(o.pantallas);
    o.pantallas = NULL;
    ASSERT_TRUE(r);
    ASSERT_EQ(prueba_exporcim().entregas.size(), 1u);
    cabecera(prueba_exporcim().entregas[0], 1);
    EXPECT_TRUE(prueba_exporcim().entregas[0].pilares.empty());
    EXPECT_EQ(prueba_exporcim().cabecerasLiberadas, 1);
    EXPECT_EQ(prueba_exporcim().pilaresLiberados, 0);
}

TEST_F(Exportacion, SinEscritorDiceNoDisponibleYNoEntregaNada)
{
    disenada("P3");
    fuerzas();
    prueba_exporcim_quita();
    std::string texto;
    cajas_funcion() = [&texto](qdlog d) {
        for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
            if (const char *t = di_TextoDeItem(it); t != nullptr) texto += t;
        plat_entrada_tecla(PLAT_VK_RETURN);
    };
    EXPECT_FALSE(expacim_exporta(&o));
    cajas_funcion() = nullptr;
    EXPECT_TRUE(prueba_exporcim().entregas.empty());
    EXPECT_EQ(cajas_vistas(), 1);
    EXPECT_NE(texto.find("Opci\xA2n no disponible en esta versi\xA2n"), std::string::npos) << texto;
    EXPECT_FALSE(std::filesystem::exists(fichero("exp")));
    EXPECT_FALSE(std::filesystem::exists(fichero("cim")));
}

TEST_F(Exportacion, UnPilarSinDimensionarSeRehusaPorSuNombreSinEscribir)
{
    pilar_t *p = disenada("P9");
    fuerzas();
    result_pilar_t *guardado = p->result;
    p->result = NULL;
    cajas_teclas() = {PLAT_VK_RETURN};
    EXPECT_FALSE(expacim_exporta(&o));
    p->result = guardado;
    EXPECT_TRUE(prueba_exporcim().entregas.empty());
    EXPECT_FALSE(std::filesystem::exists(fichero("exp")));
    EXPECT_FALSE(std::filesystem::exists(fichero("cim")));
    EXPECT_EQ(cajas_vistas(), 1);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);   // no "missing text" report
}

}   // namespace
