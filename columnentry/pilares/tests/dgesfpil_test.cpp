// Tests of the column forces dialog's settings file: defaults without it,
// written and read back, and damaged lines taking their component's
// defaults with one warning.  Then the dialog on a column of two spans
// (3 and 2 force points) with a forces file written by the test: the values
// of a hypothesis at a point and at a level, the drawing's window, the
// cursor's snapping, the span a click selects, scales and colours, and the
// dialog driven by its events (title, components, hypothesis pages, modes,
// the cursor's value items, the settings written on closing).
#include "dgesfpil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "convers.h"
#include "ctlcompu.h"
#include "datcalc.h"
#include "dialogos.h"
#include "dialogos_prueba.h"
#include "dlgextns.h"
#include "esfpil.h"
#include "obranom.h"
#include "obtramo.h"
#include "opesfpil.h"
#include "pilares_prueba.h"
#include "plat_ventana.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "velkconf.h"
#include "velkio.h"

namespace {

class Dgesfpil : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        unidad.pon("VELKTEST", "1");
        std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"));
        internacional_ = Internacional;
        Internacional.idioma = 1;   // the catalogs the build compiled
    }
    void TearDown() override
    {
        Internacional = internacional_;
        PruebaCajas::TearDown();
    }
    decltype(Internacional) internacional_;
    std::string lee(const std::function<void()> &f) { return prueba_mensajes_test(unidad, f); }
    struct Opcion {
        bool visible;
        int color;
        double escala;
        bool operator==(const Opcion &o) const { return visible == o.visible && color == o.color && escala == o.escala; }
    };
    static std::vector<Opcion> opciones()
    {
        std::vector<Opcion> v;
        for (int k = 0; k < DGESFPIL_COMPONENTES; k++) {
            BOOL vis = FALSO;
            uint8_t c = 0;
            double e = 0;
            dgesfpil_opcion(k, &vis, &c, &e);
            v.push_back({vis != FALSO, c, e});
        }
        return v;
    }
    static std::vector<Opcion> defecto()
    {
        std::vector<Opcion> v;
        for (int k = 0; k < DGESFPIL_COMPONENTES; k++) v.push_back({false, k + 1, 1.0});
        return v;
    }
    std::string fichero() { return unidad.en("usr/VELK/BRALDEN/DGESFPIL.TXT"); }
};

TEST_F(Dgesfpil, SinFicheroLosValoresPorDefectoYAlGrabarseCrea)
{
    dgesfpil_pon_opcion(2, CIERTO, 9, 7.5);
    EXPECT_EQ(lee([] { dgesfpil_lee_opciones(); }), "");
    EXPECT_EQ(opciones(), defecto());
    EXPECT_EQ(dgesfpil_num_visibles(), 0);
    dgesfpil_pon_opcion(0, CIERTO, 0, 0.001);
    dgesfpil_pon_opcion(4, CIERTO, 16, 1000.0);
    dgesfpil_pon_opcion(5, FALSO, 3, 2.25);
    auto nombres = [&] {
        std::set<std::string> v;
        for (const auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK/BRALDEN")))
            if (e.path().filename() != "MENSAJES.LST") v.insert(e.path().filename().string());
        return v;
    };
    std::set<std::string> antes = nombres();
    dgesfpil_graba_opciones();
    EXPECT_EQ(UnidadPrueba::lee(fichero()),
              "1,0,0.001000\n0,2,1.000000\n0,3,1.000000\n0,4,1.000000\n1,16,1000.000000\n0,3,2.250000\n");
    // nothing else left in the folder (the temporary file renamed over it)
    antes.insert("DGESFPIL.TXT");
    EXPECT_EQ(nombres(), antes);
    const auto escritas = opciones();
    for (int k = 0; k < DGESFPIL_COMPONENTES; k++) dgesfpil_pon_opcion(k, FALSO, 0, 5.0);
    EXPECT_EQ(lee([] { dgesfpil_lee_opciones(); }), "");
    EXPECT_EQ(opciones(), escritas);
    EXPECT_EQ(dgesfpil_num_visibles(), 2);
}

// Each row: the file, and which components keep what it says (the others
// take their defaults, with one warning naming the file).
TEST_F(Dgesfpil, LasLineasDanyadasTomanSusValoresPorDefecto)
{
    const std::string bien = "1,7,2.5\n";
    struct {
        const char *que;
        std::string texto;
        std::vector<int> leidas;
    } casos[] = {
        {"entero", bien + bien + bien + bien + bien + bien, {0, 1, 2, 3, 4, 5}},
        {"comentarios y blancos", "1 , 7 ;x\t,2.5 resto\r\n" + bien + bien + bien + bien + bien, {1, 2, 3, 4, 5}},
        {"una letra", bien + "x,7,2.5\n" + bien + bien + bien + bien, {0, 2, 3, 4, 5}},
        {"color fuera", bien + bien + "1,17,2.5\n" + bien + bien + bien, {0, 1, 3, 4, 5}},
        {"escala cero", bien + bien + bien + "1,7,0\n" + bien + bien, {0, 1, 2, 4, 5}},
        {"visible 2", "2,7,2.5\n" + bien + bien + bien + bien + bien, {1, 2, 3, 4, 5}},
        {"corto", bien + bien + bien + bien, {0, 1, 2, 3}},
        {"vacio", "", {}},
        {"sin escala", bien + "1,7\n" + bien + bien + bien + bien, {0, 2, 3, 4, 5}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        UnidadPrueba::escribe(fichero(), c.texto);
        const std::string m = lee([] { dgesfpil_lee_opciones(); });
        std::vector<Opcion> esperado = defecto();
        for (int k : c.leidas) esperado[(size_t)k] = {true, 7, 2.5};
        EXPECT_EQ(opciones(), esperado);
        const bool entero = c.leidas.size() == DGESFPIL_COMPONENTES;
        size_t avisos = 0;
        for (size_t p = m.find("MENSAJE:"); p != std::string::npos; p = m.find("MENSAJE:", p + 1)) avisos++;
        EXPECT_EQ(avisos, entero ? 0u : 1u) << m;
        if (!entero) {
            EXPECT_NE(m.find("DGESFPIL.TXT"), std::string::npos) << m;
        }
    }
}

/* ---------------------------------------------------------------- the dialog */

std::vector<std::function<void(qdlog)>> &s_pasos = guion_prueba().pasos;
int &s_eventos = guion_prueba().eventos;
void pulsa(qdlog d, int16_t id)
{
    qitem it = dlg_GetItem(d, id);
    it->func(d, it, NULL);
}

// Point g of the file (span 0: 0-2, span 1: 3-4), front hypothesis h.
prueba_esf_t esf(int g, int h)
{
    const double b = 10.0 * g + h;
    return {b + 0.1, b + 0.2, b + 0.3, b + 0.4, b + 0.5, b + 0.6};
}

class DgesfpilDialogo : public ObraPilares {
protected:
    void SetUp() override
    {
        ObraPilares::SetUp();
        unidad.pon("VELKTEST", "1");
        std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"));
        static bool unidades = false;
        if (!unidades) conv_inicia();
        unidades = true;
        Internacional.sistema_unidades = 1;   // put back by the fixture
        pantalla_dialogos_abre(unidad, &pantalla);   // the drawing's scales need the screen's
        guion_reinicia(true);
        dgesfpil_pon_observador(guion_observador);
        p = pilar({2, 1});
        o.pilar = p;
        o.numPilares = 1;
        o.calculada = CIERTO;
        hipotesis(3);
    }
    void TearDown() override
    {
        dgesfpil_pon_observador(NULL);
        if (f != NULL) lc_fclose(f);
        o.pilar = NULL;
        o.numPilares = 0;
        if (o.datosCalc != NULL) datcalc_libera(o.datosCalc);
        pantalla_dialogos_cierra(&pantalla);
        ObraPilares::TearDown();
    }
    // n static hypotheses: real h reads front hypothesis (h + 1) % n times
    // 1 + h; the forces file written for them.
    void hipotesis(uint16_t n, uint16_t modos = 0)
    {
        if (o.datosCalc != NULL) datcalc_libera(o.datosCalc);
        o.datosCalc = datcalc_crea();
        datosCalc_t *d = o.datosCalc;
        d->numHipotesisFrontEstaticas = d->numHipotesisRealEstaticas = n;
        d->indiceH = (uint16_t *)mem_malloc(n * sizeof(uint16_t));
        d->coefH = (double *)mem_malloc(n * sizeof(double));
        for (uint16_t h = 0; h < n; h++) {
            d->indiceH[h] = (uint16_t)((h + 1) % n);
            d->coefH[h] = 1.0 + h;
        }
        if (modos > 0) {   // one dynamic hypothesis (no seismic record: its values are 0)
            d->numDireccionesDinamicas = 1;
            d->numHipotesisDinamDireccion = 1;
            d->numModos = modos;
            d->coefParticipacion_calculados = CIERTO;
            d->coefParticipacion = coefpart_crea(d);
        }
        const uint16_t front = (uint16_t)(n + modos);
        std::vector<prueba_punto_t> pts;
        for (int g = 0; g < 5; g++) {
            prueba_punto_t pt;
            for (int h = 0; h < front; h++) pt.push_back(esf(g, h));
            pts.push_back(pt);
        }
        if (f != NULL) lc_fclose(f);
        escribe_resultado(".EHP", prueba_ehp(pts));
        f = esfpil_abre_fichero_esfuerzos(o.nombre);
        nombres.clear();
        for (uint16_t h = 0; h < n + (modos > 0 ? 1 : 0); h++) nombres.push_back("H" + std::to_string(h + 1));
        punteros.clear();
        for (const auto &s : nombres) punteros.push_back(s.c_str());
        datos = {&o, 0, 2, -0.5, z1, z2, numEsf, posEsf, plantas, (uint16_t)punteros.size(), punteros.data(), f, NULL};
    }
    pantalla_planta_t pantalla{};
    pilar_t *p = NULL;
    FILE *f = NULL;
    double z1[3] = {0.0, 3.5, 6.0}, z2[2] = {3.0, 6.0};
    uint16_t numEsf[2] = {3, 2}, plantas[2] = {1, 2};
    int32_t posEsf[2] = {0, 18};
    std::vector<std::string> nombres;
    std::vector<const char *> punteros;
    dgesfpil_datos_t datos{};
};

TEST_F(DgesfpilDialogo, ValoresDeUnaHipotesisEnUnPuntoYEnUnaCota)
{
    double v[6];
    // real hypothesis 1 reads front 2 times 2
    ASSERT_EQ(dgesfpil_valores_punto(&datos, 1, 0, 1, 1, v), CIERTO);
    const prueba_esf_t e = esf(4, 2);
    const double esperado[6] = {2 * e.N, 2 * e.Mx, 2 * e.My, 2 * e.Qx, 2 * e.Qy, 2 * e.T};
    for (int k = 0; k < 6; k++) EXPECT_NEAR(v[k], esperado[k], 1e-9) << k;
    // halfway between points 0 and 1 of span 0, hypothesis 0 (front 1 times 1)
    ASSERT_EQ(dgesfpil_valores_cota(&datos, 0, 0, 0.75, v), CIERTO);
    EXPECT_NEAR(v[0], (esf(0, 1).N + esf(1, 1).N) / 2, 1e-9);
    // rounding to 0.0001
    datos.obra->datosCalc->coefH[0] = 1.0 / 3.0;
    ASSERT_EQ(dgesfpil_valores_punto(&datos, 0, 0, 0, 0, v), CIERTO);
    EXPECT_DOUBLE_EQ(v[0], 0.3667);   // (1 + 0.1) / 3 = 0.366666...
    // a hypothesis beyond the job's
    EXPECT_EQ(dgesfpil_valores_punto(&datos, 3, 0, 0, 0, v), FALSO);
    EXPECT_EQ(v[0], 0.0);
}

TEST_F(DgesfpilDialogo, VentanaCursorYTramoPulsado)
{
    for (int k = 0; k < 6; k++) dgesfpil_pon_opcion(k, FALSO, (uint8_t)(k + 1), 1.0);
    double a, b, eje;
    // nothing visible: a window one fifth of the column's height wide, the axis in its middle
    dgesfpil_ventana(&datos, 0, 0, &a, &b, &eje);
    EXPECT_NEAR(a, -0.5 + 6.5 * 0.4, 1e-12);
    EXPECT_NEAR(b, 6.0 - 6.5 * 0.4, 1e-12);
    EXPECT_NEAR(eje, (a + b) / 2, 1e-12);
    // N at scale 2 over hypothesis 0 (front 1): from 0 to 2 x the largest N, axis at 0
    dgesfpil_pon_opcion(0, CIERTO, 1, 2.0);
    dgesfpil_ventana(&datos, 0, 0, &a, &b, &eje);
    EXPECT_EQ(a, 0.0);
    EXPECT_NEAR(b, 2 * esf(4, 1).N, 1e-9);
    EXPECT_EQ(eje, 0.0);
    // Qx (stored with its sign turned) as the reader hands it back
    dgesfpil_pon_opcion(0, FALSO, 1, 1.0);
    dgesfpil_pon_opcion(3, CIERTO, 4, 1.0);
    dgesfpil_ventana(&datos, 0, 0, &a, &b, &eje);
    EXPECT_NEAR(b, esf(4, 1).Qx, 1e-9);

    struct {
        double z, cota;
        int tramo, pulsado;
    } casos[] = {
        {-0.4, 0.0, -1, -1},   // below the first span: its bottom, the start
        {1.0, 1.0, 0, 0},     {3.0, 3.0, 0, -1},   // on a span's end: no span strictly holds it
        {3.2, 3.0, 0, -1},    // gap, nearer the lower span's top
        {3.25, 3.5, 1, -1},   // gap tie: the upper span's bottom
        {5.0, 5.0, 1, 1},     {6.0, 6.0, 1, -1},  {9.0, 6.0, 1, -1},
    };
    for (const auto &c : casos) {
        int t = 99;
        EXPECT_DOUBLE_EQ(dgesfpil_cota_cursor(&datos, c.z, &t), c.cota) << c.z;
        EXPECT_EQ(t, c.tramo) << c.z;
        EXPECT_EQ(dgesfpil_tramo_en_cota(&datos, c.z), c.pulsado) << c.z;
    }
    struct {
        double e;
        bool admitida;
    } escalas[] = {{0.0, false}, {0.0009, false}, {0.001, true}, {1000.0, true}, {1000.5, false}, {NAN, false}};
    for (const auto &c : escalas) EXPECT_EQ(dgesfpil_escala_admitida(c.e) != FALSO, c.admitida) << c.e;
    EXPECT_EQ(dgesfpil_color_picker(0), 7);
    EXPECT_EQ(dgesfpil_color_picker(7), 0);
    EXPECT_EQ(dgesfpil_color_picker(12), 12);
}

// Without the settings file: no diagram, colours 1 to 6; N shown and its
// scale typed (0 refused, 1000 taken), the settings file then holds them.
TEST_F(DgesfpilDialogo, SinFicheroAbreVacioYAlCerrarGrabaLoCambiado)
{
    std::string titulo;
    std::vector<bool> ocultos, tras_marcar;
    std::string refusada, tomada;
    s_pasos = {[&](qdlog d) {
                   titulo = d->titulo != NULL ? d->titulo : "";
                   for (int16_t id : {8, 14, 20, 26, 45, 55, 67}) ocultos.push_back(oculto(d, id));
                   dlg_MarcaItem(dlg_GetItem(d, 2), CIERTO);
                   pulsa(d, 2);
                   for (int16_t id : {14, 20, 26, 15}) tras_marcar.push_back(oculto(d, id));
                   dlg_SetTextoItem(d, dlg_GetItem(d, 26), "0");
                   pulsa(d, 26);
                   refusada = texto(d, 26);
                   dlg_SetTextoItem(d, dlg_GetItem(d, 26), "1000");
                   pulsa(d, 26);
                   tomada = texto(d, 26);
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    dgesfpil_dialogo(&datos);
    EXPECT_EQ(titulo, "Esfuerzos del pilar P7");
    EXPECT_EQ(ocultos, (std::vector<bool>{true, true, true, true, true, true, true}));
    EXPECT_EQ(tras_marcar, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(refusada, "1.00");
    EXPECT_EQ(tomada, "1000");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/DGESFPIL.TXT")),
              "1,1,1000.000000\n0,2,1.000000\n0,3,1.000000\n0,4,1.000000\n0,5,1.000000\n0,6,1.000000\n");
}

// Twelve hypotheses fit one page without a scroll bar; with thirteen a
// step down labels the radios H2 to H13 and moves a selection of H1 to H2.
TEST_F(DgesfpilDialogo, PaginasDeHipotesis)
{
    for (uint16_t n : {12, 13}) {
        SCOPED_TRACE(n);
        hipotesis(n);
        bool barra_oculta = false;
        std::vector<std::string> antes, despues;
        int16_t marcada = -1;
        s_pasos = {[&](qdlog d) {
                       barra_oculta = oculto(d, 45);
                       for (int16_t i = 32; i <= 43; i++) antes.push_back(texto(d, i));
                       if (n == 13) {
                           qitem b = dlg_GetItem(d, 45);
                           scr_SetPosicion(d, scr_BarraScroll(b), 1);
                           b->func(d, b, NULL);
                           for (int16_t i = 32; i <= 43; i++) despues.push_back(texto(d, i));
                           marcada = dlg_RadioMarcado(d, dlg_GrupoRadio(dlg_GetItem(d, 32)));
                       }
                   },
                   [](qdlog) { dlg_TerminaDlog(0); }};
        dgesfpil_dialogo(&datos);
        EXPECT_EQ(barra_oculta, n == 12);
        EXPECT_EQ(antes.front(), "H1");
        EXPECT_EQ(antes.back(), "H12");
        if (n == 13) {
            ASSERT_EQ(despues.size(), 12u);
            EXPECT_EQ(despues.front(), "H2");
            EXPECT_EQ(despues.back(), "H13");
            EXPECT_EQ(marcada, 32);
        }
    }
}

// A static hypothesis hides the mode radios; the dynamic one labels them
// with the mode numbers from 1.
TEST_F(DgesfpilDialogo, ModosDeUnaHipotesisDinamica)
{
    hipotesis(2, 3);
    std::vector<bool> estatica, dinamica;
    std::vector<std::string> rotulos;
    s_pasos = {[&](qdlog d) {
                   for (int16_t id : {55, 57, 58}) estatica.push_back(oculto(d, id));
                   dlg_MarcaRadioId(d, 34);
                   pulsa(d, 34);
                   for (int16_t id : {55, 57, 58}) dinamica.push_back(oculto(d, id));
                   for (int16_t id : {55, 56, 57}) rotulos.push_back(texto(d, id));
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    dgesfpil_dialogo(&datos);
    EXPECT_EQ(estatica, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(dinamica, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(rotulos, (std::vector<std::string>{"modo 1", "modo 2", "modo 3"}));
}

// The pointer over the middle of the drawing: the value items show the
// forces there and the level and floor line appears.
TEST_F(DgesfpilDialogo, ElCursorMuestraLosValores)
{
    std::vector<std::string> valores;
    std::string cota, armado, dims;
    bool antes = false;
    obtramo_resultado(p, 0)->insuficiente = CIERTO;
    s_pasos = {[&](qdlog d) {
                   antes = oculto(d, 8);
                   qitem it = dlg_GetItem(d, 1);
                   ctl_DibujaUserItemEscala(d, it);   // the window the pointer is read in
                   evento_t e{};
                   e.tipo = _EVT_MOUSE;
                   e.boton = '0';
                   const int x = (it->ritem.left + it->ritem.right) / 2, y = (it->ritem.top + it->ritem.bottom) / 2;
                   e.posicion = (uint32_t)(x & 0xFFFF) | ((uint32_t)y << 16);
                   it->func(d, it, &e);
                   for (int16_t id = 8; id <= 13; id++) valores.push_back(oculto(d, id) ? "" : texto(d, id));
                   cota = oculto(d, 67) ? "" : texto(d, 67);
                   armado = oculto(d, 68) ? "(oculto)" : texto(d, 68);
                   dims = oculto(d, 69) ? "(oculto)" : texto(d, 69);
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    dgesfpil_dialogo(&datos);
    EXPECT_TRUE(antes);
    // the span's floor piece, and its reinforcement (none designed valid yet)
    EXPECT_EQ(dims, "0.30x0.30");
    EXPECT_EQ(armado, "Sin armado valido");
    // the middle of the window from -0.5 to 6: level 2.75 of span 0 on floor 1,
    // between its points 1 (1.5) and 2 (3.0), within a pixel
    double z = 0.0;
    int planta = 0;
    ASSERT_EQ(sscanf(cota.c_str(), "Cota (m):%lf Planta:%d", &z, &planta), 2) << cota;
    EXPECT_NEAR(z, 2.75, 0.05);
    EXPECT_EQ(planta, 1);
    const double t = (z - 1.5) / 1.5;
    const prueba_esf_t a = esf(1, 1), b = esf(2, 1);
    const double esperado[6] = {a.N + t * (b.N - a.N),    a.Mx + t * (b.Mx - a.Mx), a.My + t * (b.My - a.My),
                                a.Qx + t * (b.Qx - a.Qx), a.Qy + t * (b.Qy - a.Qy), a.T + t * (b.T - a.T)};
    ASSERT_EQ(valores.size(), 6u);
    for (int k = 0; k < 6; k++) {
        const unsigned short u = (k == 0 || k == 3 || k == 4) ? 6 : 7;
        EXPECT_NEAR(atof(valores[(size_t)k].c_str()), conv_convierte(1, u, esperado[k]), 0.011) << k;
    }
}

// From the job: the column's three spans (floors 1, 1, 2 of 3 m each) with
// their force points, the job's hypothesis names, the result files opened;
// the pointer near the head reads the last span on floor 2.
TEST_F(DgesfpilDialogo, LosEsfuerzosDeUnPilarDeLaObra)
{
    o.con_estructura = CIERTO;
    o.datosCalc->numTipos[0] = 3;   // three permanent loads, named after their nature
    for (uint16_t t = 0; t < 3; t++) {
        calc_tramo_t *c = obtramo_calculo(p, t);
        ASSERT_NE(c, nullptr);
        c->numPuntosEsf = 2;
        c->posEsfuerzos = 6 * t;   // spans sharing the file's points
        obtramo_resultado(p, t)->insuficiente = CIERTO;   // (the fixture loads no bar lists)
    }
    escribe_resultado(".EPP", "");
    std::string titulo, hip, cota;
    s_pasos = {[&](qdlog d) {
                   titulo = d->titulo != NULL ? d->titulo : "";
                   hip = texto(d, 32);
                   EXPECT_TRUE(oculto(d, 35));   // three hypotheses
                   qitem it = dlg_GetItem(d, 1);
                   ctl_DibujaUserItemEscala(d, it);
                   evento_t e{};
                   e.tipo = _EVT_MOUSE;
                   e.boton = '0';
                   const int x = (it->ritem.left + it->ritem.right) / 2, y = it->ritem.top + 2;
                   e.posicion = (uint32_t)(x & 0xFFFF) | ((uint32_t)y << 16);
                   it->func(d, it, &e);
                   cota = texto(d, 67);
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    char *n0 = obra_nombre_hipotesis(&o, 0);
    const std::string esperado = n0;
    cad_libera(n0);
    opesfpil_dialogo_esfuerzos(&o, 0);
    EXPECT_EQ(titulo, "Esfuerzos del pilar P7");
    EXPECT_EQ(hip, esperado);
    double z = 0.0;
    int planta = 0;
    ASSERT_EQ(sscanf(cota.c_str(), "Cota (m):%lf Planta:%d", &z, &planta), 2) << cota;
    EXPECT_DOUBLE_EQ(z, 6.0);   // above the last span's top snaps onto it
    EXPECT_EQ(planta, 2);
    EXPECT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/DGESFPIL.TXT")));
}

// Without the job's worst-case file the worst-case buttons of the start
// and of the span are hidden: there is nothing for them to show.
TEST_F(DgesfpilDialogo, SinFicheroDePesimosSusBotonesNoSeMuestran)
{
    bool ocultos = false, sigue = false;
    s_pasos = {[&](qdlog d) {
                   ocultos = oculto(d, 46) && oculto(d, 47);
                   sigue = texto(d, 32) == "H1";
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    ASSERT_EQ(datos.fPes, nullptr);
    dgesfpil_dialogo(&datos);
    EXPECT_TRUE(ocultos);
    EXPECT_TRUE(sigue);
}

}  // namespace
