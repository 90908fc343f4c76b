// Tests of the column operations' own rules: the marking of repeated and
// blank references, the position code of a click and the options the menu
// offers.
#include "oppilar.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "obra.h"
#include "obracond.h"
#include "obragrup.h"
#include "obrapil.h"
#include "opgpigpf.h"
#include "pilares2.h"
#include "geoobra.h"
#include "dialogos_prueba.h"
#include "cotavist.h"
#include "cursores.h"
#include "cotas.h"
#include "dgdespil.h"
#include "entestad.h"
#include "dgedpil.h"
#include "dlginfo.h"
#include "angpilar.h"
#include "escalas.h"
#include "plat_caja.h"
#include "plat_entrada.h"
#include "prueba_grupos_obra.h"
#include "prueba_miembro.h"
#include "prueba_obra.h"
#include "prueba_pilares_obra.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

class Oppilar : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        nueva();
        oppilar_reinicia();
    }
    void TearDown() override
    {
        quita_pantallas();
        obra_libera(&o);
        oppilar_reinicia();
        PruebaObra::TearDown();
    }
    void nueva()
    {
        obra_crea(&o, CIERTO, FALSO);
        for (int i = 0; i < 2; i++) prueba_grupo_de_plantas(&o, 1);
    }
    // Columns with these references, one a metre apart.
    void pilares(const std::vector<const char *> &refs)
    {
        for (size_t k = 0; k < refs.size(); k++) {
            const uint16_t i = prueba_pilar_en_grupos(&o, "Q", 0, 2, (double)k, 0.0);
            cad_libera(o.pilar[i].ref);
            o.pilar[i].ref = cad_duplica(refs[k]);
        }
    }
    // Used shear walls that hold only their references (what the marking
    // reads); taken away before the job is freed.
    void pantallas(const std::vector<const char *> &refs)
    {
        if (refs.empty()) return;
        o.pantallas->numGeoUsadas = (uint16_t)refs.size();
        o.pantallas->geoUsada = (geoUsada_t *)mem_calloc(refs.size(), sizeof(geoUsada_t));
        for (size_t k = 0; k < refs.size(); k++) {
            o.pantallas->geoUsada[k].pantUsada.ref = cad_duplica(refs[k]);
            o.pantallas->geoUsada[k].pantUsada.punto = USHRT_MAX;
        }
    }
    void quita_pantallas()
    {
        for (uint16_t k = 0; k < o.pantallas->numGeoUsadas; k++) cad_libera(o.pantallas->geoUsada[k].pantUsada.ref);
        if (o.pantallas->geoUsada != NULL) mem_free(o.pantallas->geoUsada);
        o.pantallas->geoUsada = NULL;
        o.pantallas->numGeoUsadas = 0;
    }
    std::vector<int> estados_pilares()
    {
        std::vector<int> v;
        for (uint16_t i = 0; i < o.numPilares; i++) v.push_back(oppilar_marca_pilar(i));
        return v;
    }
    std::vector<int> estados_pantallas()
    {
        std::vector<int> v;
        for (uint16_t i = 0; i < o.pantallas->numGeoUsadas; i++) v.push_back(oppilar_marca_pantalla(i));
        return v;
    }
    obra_t o{};
};

// Each row: the columns' and shear walls' references, which mark runs, and
// the states each element is left in.
struct CasoMarcas {
    const char *que;
    std::vector<const char *> pilares, pantallas;
    bool repetidas;   // else the blank ones
    bool alguno;
    std::vector<int> estados_pilares, estados_pantallas;
};

TEST_F(Oppilar, ReferenciasRepetidasYVacias)
{
    const CasoMarcas casos[] = {
        {"ninguna repetida", {"P1", "P2", "P3"}, {"M1"}, true, false, {0, 0, 0}, {0}},
        {"una repetida por dos posteriores", {"P1", "P2", "P1", "P1"}, {}, true, true, {2, 0, 2, 2}, {}},
        {"una pantalla con la de un pilar", {"P1", "P2"}, {"P2", "M1"}, true, true, {0, 2}, {2, 0}},
        {"dos pantallas iguales", {"P1"}, {"M1", "M2", "M1"}, true, true, {0}, {2, 0, 2}},
        {"las mayusculas cuentan", {"p1", "P1"}, {}, true, false, {0, 0}, {0}},
        {"en blanco", {"P1", "  ", "P3"}, {" "}, false, true, {0, 2, 0}, {2}},
        {"ninguna en blanco", {"P1", "P2"}, {"M1"}, false, false, {0, 0}, {0}},
    };
    for (const CasoMarcas &c : casos) {
        SCOPED_TRACE(c.que);
        quita_pantallas();
        obra_libera(&o);
        nueva();
        pilares(c.pilares);
        pantallas(c.pantallas);
        // the other mark first: its states never survive this one
        if (c.repetidas) oppilar_marca_referencias_vacias(&o);
        else oppilar_marca_referencias_repetidas(&o);
        const BOOL r = c.repetidas ? oppilar_marca_referencias_repetidas(&o) : oppilar_marca_referencias_vacias(&o);
        EXPECT_EQ(r != FALSO, c.alguno);
        EXPECT_EQ(estados_pilares(), c.estados_pilares);
        if (!c.pantallas.empty()) {
            EXPECT_EQ(estados_pantallas(), c.estados_pantallas);
        }
        // the records' plan states go too (the plan draws them)
        for (uint16_t i = 0; i < o.numPilares; i++) o.pilar[i].seleccionado = 1;
        for (uint16_t i = 0; i < o.pantallas->numGeoUsadas; i++) o.pantallas->geoUsada[i].marca = 3;
        oppilar_desmarca_pilares(&o);
        for (int e : estados_pilares()) EXPECT_EQ(e, 0);
        for (uint16_t i = 0; i < o.numPilares; i++) EXPECT_EQ(o.pilar[i].seleccionado, 0);
        oppilar_desmarca_elementos(&o);
        for (int e : estados_pantallas()) EXPECT_EQ(e, 0);
        for (uint16_t i = 0; i < o.pantallas->numGeoUsadas; i++) EXPECT_EQ(o.pantallas->geoUsada[i].marca, 0);
    }
}

// The pick's search: the nearest column within 12 pixels of the click, with
// the click's offset from the column's point; nothing beyond that.
TEST_F(Oppilar, LaEleccionDaElPilarCercanoYElDesplazamientoDelClic)
{
    pantalla_planta_t pantalla;   // the plan the distance is read on
    pantalla_dialogos_abre(unidad, &pantalla);
    const double d = esc_PixelsAMetros(12.0);
    ASSERT_GT(d, 0.0);
    const double x[2] = {0.0, 10.0 * d};   // two columns ten times that apart
    prueba_pilar_en_grupos(&o, "P1", 0, 2, x[0], 0.0);
    prueba_pilar_en_grupos(&o, "P2", 0, 2, x[1], 0.0);
    struct {
        double x, y;
        bool elegido;
        uint16_t indice;
    } casos[] = {{0.4 * d, 0.3 * d, true, 0}, {x[1] - 0.5 * d, -0.2 * d, true, 1}, {0.0, 2.0 * d, false, 0}};
    for (const auto &c : casos) {
        const punto_t p = {c.x, c.y};
        BOOL es_pilar = FALSO;
        uint16_t i = USHRT_MAX, lado = USHRT_MAX;
        punto_t despl = {99.0, 99.0};
        ASSERT_EQ(angpilar_elemento_en(&o, &p, FALSO, FALSO, &es_pilar, &i, &lado, &despl) != FALSO, c.elegido)
            << c.x << " " << c.y;
        if (!c.elegido) continue;
        EXPECT_TRUE(es_pilar);
        EXPECT_EQ(i, c.indice);
        EXPECT_NEAR(despl.x, c.x - x[c.indice], 1e-9);
        EXPECT_NEAR(despl.y, c.y, 1e-9);
    }
    pantalla_dialogos_cierra(&pantalla);
}

// The code of a click against a column's point with a tolerance t: near
// the point 0; far to the column's +x and +y 4; the same screen offset on
// a column turned 90 degrees lands on another code.
TEST_F(Oppilar, CodigoDePosicionDeUnClic)
{
    pilares({"P1"});
    const uint16_t p = o.pilar[0].punto;   // at (0, 0)
    const double t = 0.05;
    struct {
        double x, y, angulo;
        int codigo;
    } casos[] = {
        {0.03, 0.03, 0.0, 0},  {0.03, -0.03, M_PI / 2, 0}, {1.0, 1.0, 0.0, 4},   {-1.0, -1.0, 0.0, 1},
        {1.0, -1.0, 0.0, 2},   {-1.0, 1.0, 0.0, 3},        {0.0, -1.0, 0.0, 5},  {1.0, 0.0, 0.0, 6},
        {0.0, 1.0, 0.0, 7},    {-1.0, 0.0, 0.0, 8},        {1.0, 1.0, M_PI / 2, 2}, {1.0, 0.0, M_PI / 2, 5},
        {0.0, 1.0, M_PI / 2, 6}, {t, 0.0, 0.0, 6},         {t - 1e-9, 0.0, 0.0, 0}, {-t, 0.0, 0.0, 0},
    };
    for (const auto &c : casos)
        EXPECT_EQ(oppilar_posicion_punto_tol(&o, c.x, c.y, p, c.angulo, t), c.codigo)
            << c.x << " " << c.y << " " << c.angulo;
}

// The fixed point of a click: the column's position code and, with a
// displacement d, the section d away from the fixed point on the sides
// the code names (a corner both ways, a side one way, the centre none);
// without one the stored displacements stay.  A column turned 90 degrees
// reads the same screen offset in its own axes.
TEST_F(Oppilar, PuntoFijoYDesplazamientoDeUnClic)
{
    pantalla_planta_t pantalla;   // the plan the tolerance is read on
    pantalla_dialogos_abre(unidad, &pantalla);
    pilares({"P1"});
    const double lejos = 4.0 * esc_PixelsAMetros(5.0);   // well past the tolerance
    ASSERT_GT(lejos, 0.0);
    struct Caso {
        double x, y, giro;   // in units of lejos
        BOOL con;
        int codigo;
        double dx, dy;   // the displacements left (0.07, -0.04 stored before)
    } casos[] = {
        {1.0, 1.0, 0.0, CIERTO, 4, -0.1, -0.1},      {-1.0, -1.0, 0.0, CIERTO, 1, 0.1, 0.1},
        {1.0, -1.0, 0.0, CIERTO, 2, -0.1, 0.1},      {-1.0, 1.0, 0.0, CIERTO, 3, 0.1, -0.1},
        {0.0, -1.0, 0.0, CIERTO, 5, 0.0, 0.1},       {1.0, 0.0, 0.0, CIERTO, 6, -0.1, 0.0},
        {0.0, 1.0, 0.0, CIERTO, 7, 0.0, -0.1},       {-1.0, 0.0, 0.0, CIERTO, 8, 0.1, 0.0},
        {0.0, 0.0, 0.0, CIERTO, 0, 0.0, 0.0},        {1.0, 1.0, 0.0, FALSO, 4, 0.07, -0.04},
        {1.0, 0.0, M_PI / 2, CIERTO, 5, 0.0, 0.1},   {1.0, 1.0, M_PI / 2, FALSO, 2, 0.07, -0.04},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(::testing::Message() << c.x << " " << c.y << " " << c.giro << " " << c.con);
        pilar_t &p = o.pilar[0];
        p.giro = c.giro;
        p.fijacion = 0;
        p.desplazamiento_x = 0.07;
        p.desplazamiento_y = -0.04;
        oppilar_posiciona_pilar(&o, 0, c.x * lejos, c.y * lejos, c.con, 0.1);
        EXPECT_EQ(p.fijacion, c.codigo);
        EXPECT_NEAR(p.desplazamiento_x, c.dx, 1e-12);
        EXPECT_NEAR(p.desplazamiento_y, c.dy, 1e-12);
    }
    pantalla_dialogos_cierra(&pantalla);
}

// A tool chosen from the row's list: a click on the plan brings the list up
// and its button for the tool (one below the tool's number) is pressed;
// the tool's own dialogs are answered by the watchers the test set.
int16_t s_boton_lista = 0;
int16_t pulsa_en_lista(qdlog d, qevt)
{
    qitem it = dlg_GetItem(d, s_boton_lista);
    it->func(d, it, nullptr);
    return 1;
}
void elige_herramienta(obra_t *o, int16_t herramienta)
{
    s_boton_lista = (int16_t)(herramienta - 1);
    di_PonObservador(pulsa_en_lista, nullptr);
    EXPECT_EQ(oppilar_operacion('1', o), 0);
    di_PonObservador(nullptr, nullptr);
}
// The row left while a tool runs: no tool, and the cross again.
void deja_la_fila(obra_t *o)
{
    EXPECT_EQ(oppilar_operacion((char)255, o), -1);
    EXPECT_EQ(oppilar_opcion_actual(), 0);
    EXPECT_EQ(cur_Actual(), CUR_CRUZ);
}

// The fixed point chosen from the row's list opens the offset dialog
// (806): accepted, the operation runs with the adjusting cursor, and the
// row left puts the cross back; cancelled, the operation ends at once
// (the list comes again) with the cross.
TEST_F(Oppilar, ElPuntoFijoEmpiezaPorElDialogoDeDesplazamiento)
{
    pantalla_planta_t pantalla;
    pantalla_dialogos_abre(unidad, &pantalla);
    pilares({"P1", "P2"});
    for (bool acepta : {true, false}) {
        SCOPED_TRACE(acepta);
        static bool s_acepta;
        static int s_dialogos;
        s_acepta = acepta;
        s_dialogos = 0;
        dgdespil_pon_observador([](qdlog d, qevt) -> int16_t {
            if (s_dialogos++ > 0) return 1;
            qitem c = dlg_GetItem(d, 2);
            dlg_MarcaItem(c, CIERTO);
            c->func(d, c, nullptr);
            dlg_TerminaDlog(s_acepta ? 1 : 0);
            return 1;
        });
        cur_Cruz();
        elige_herramienta(&o, OPPILAR_PUNTO_FIJO);
        dgdespil_pon_observador(nullptr);
        EXPECT_EQ(s_dialogos, 1);
        EXPECT_EQ(oppilar_opcion_actual(), acepta ? OPPILAR_PUNTO_FIJO : 0);
        EXPECT_EQ(cur_Actual(), acepta ? CUR_AJUSTE : CUR_CRUZ);
        if (acepta) deja_la_fila(&o);
    }
    pantalla_dialogos_cierra(&pantalla);
}

// The new column chosen from the row's list opens the defaults dialog on
// the job's default column: accepted, the points are taken with the placing
// cursor and the row left puts the cross back; cancelled, the operation
// ends at once with the cross.
TEST_F(Oppilar, ElPilarNuevoColocaConElCursorDeCaptura)
{
    pantalla_planta_t pantalla;
    pantalla_dialogos_abre(unidad, &pantalla);
    for (bool acepta : {true, false}) {
        SCOPED_TRACE(acepta);
        static bool s_acepta;
        static int s_dialogos;
        s_acepta = acepta;
        s_dialogos = 0;
        dgedpil_pon_observador([](qdlog, qevt) -> int16_t {
            if (s_dialogos++ == 0) dlg_TerminaDlog(s_acepta ? 1 : 0);
            return 1;
        });
        cur_Cruz();
        elige_herramienta(&o, OPPILAR_NUEVO_PILAR);
        dgedpil_pon_observador(nullptr);
        EXPECT_EQ(s_dialogos, 1);
        EXPECT_EQ(oppilar_opcion_actual(), acepta ? OPPILAR_NUEVO_PILAR : 0);
        EXPECT_EQ(cur_Actual(), acepta ? CUR_CAPTURA : CUR_CRUZ);
        if (acepta) deja_la_fila(&o);
        EXPECT_EQ(o.numPilares, 0u);
    }
    pantalla_dialogos_cierra(&pantalla);
}

// A tool's box hides the dimension points while it is open; its end shows
// them again, and points the user had hidden stay hidden.
TEST_F(Oppilar, LaHerramientaOcultaLosPuntosDeCotaMientrasDura)
{
    pantalla_planta_t pantalla;
    pantalla_dialogos_abre(unidad, &pantalla);
    pilares({"P1", "P2"});
    for (bool visibles : {true, false}) {
        SCOPED_TRACE(visibles);
        if (cvis_visibles() != (visibles ? CIERTO : FALSO)) cvis_alterna_visibles();
        static int s_dialogos;
        static BOOL s_durante;
        s_dialogos = 0;
        s_durante = CIERTO;
        di_PonObservador([](qdlog d, qevt) -> int16_t {
            if (s_dialogos++ == 0) {   // the row's list: the angle's button
                qitem it = dlg_GetItem(d, OPPILAR_ANGULO - 1);
                it->func(d, it, nullptr);
                return 1;
            }
            s_durante = cvis_visibles();   // the angle's box: its first button, assign
            dlg_TerminaDlog(1);
            return 1;
        }, nullptr);
        EXPECT_EQ(oppilar_operacion('1', &o), 0);
        di_PonObservador(nullptr, nullptr);
        EXPECT_EQ(oppilar_opcion_actual(), OPPILAR_ANGULO);
        EXPECT_FALSE(s_durante);
        EXPECT_FALSE(cvis_visibles());
        EXPECT_EQ(oppilar_operacion((char)255, &o), -1);
        EXPECT_EQ(cvis_visibles(), visibles ? CIERTO : FALSO);
    }
    if (!cvis_visibles()) cvis_alterna_visibles();
    pantalla_dialogos_cierra(&pantalla);
}

// The angle tool's events: a click with a point beeps before the search,
// even where no element stands (nothing changes), besides the sound the
// event reader gives every click; the end button shows
// nothing and gives 0; the event after it, a click on a column, is taken
// by the box (no beep, no pick).
TEST_F(Oppilar, ElPitidoPrecedeALaBusquedaYLaCajaVuelveTrasElFin)
{
    pantalla_planta_t pantalla;
    pantalla_dialogos_abre(unidad, &pantalla);
    pilares({"P1", "P2"});
    o.pilar[1].giro = 0.5;
    static int s_dialogos;
    s_dialogos = 0;
    di_PonObservador([](qdlog d, qevt) -> int16_t {
        if (s_dialogos++ == 0) {   // the row's list: the angle's button
            qitem it = dlg_GetItem(d, OPPILAR_ANGULO - 1);
            it->func(d, it, nullptr);
            return 1;
        }
        dlg_TerminaDlog(1);   // the angle's box: assign its 0
        return 1;
    }, nullptr);
    const int antes = plat_num_pitidos();
    EXPECT_EQ(oppilar_operacion('1', &o), 0);
    ASSERT_EQ(s_dialogos, 2);
    const int caja = plat_num_pitidos() - antes;   // what the box's own opening sounds
    static punto_t s_clic;
    ente_shell_t sh = {};
    sh.zona_pulsacion = [] { return (int16_t)ENTE_ZONA_DIBUJO; };
    sh.punto_pulsacion = [](punto_t *p) { *p = s_clic; };
    ente_registra(&sh);
    s_clic = punto_t{20.0, 20.0};   // no element near
    EXPECT_EQ(oppilar_operacion('0', &o), 0);   // the pointer comes onto the plan
    const int pitidos = plat_num_pitidos();
    EXPECT_EQ(oppilar_operacion('1', &o), 0);
    EXPECT_EQ(plat_num_pitidos(), pitidos + 2);   // the click's own sound and the pick's
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_SIMPLE);
    EXPECT_EQ(oppilar_operacion('2', &o), 0);   // the end button
    EXPECT_EQ(s_dialogos, 2);
    const int tras_fin = plat_num_pitidos();
    s_clic = punto_t{1.0, 0.0};   // on the second column
    EXPECT_EQ(oppilar_operacion('1', &o), 0);
    EXPECT_EQ(s_dialogos, 3);
    EXPECT_EQ(plat_num_pitidos(), tras_fin + caja);
    EXPECT_EQ(o.pilar[1].giro, 0.5);
    ente_reinicia();
    di_PonObservador(nullptr, nullptr);
    EXPECT_EQ(oppilar_operacion((char)255, &o), -1);
    pantalla_dialogos_cierra(&pantalla);
}

// Options offered: an empty job only the new column and the new shear
// wall; a job of shear walls alone neither fixed point, copy, coefficients
// nor loads; the reinforcement only with a calculation that has results.
TEST_F(Oppilar, OpcionesQueOfreceElMenu)
{
    auto ofrecidas = [&] {
        int16_t v[OPPILAR_NUM_OPCIONES];
        oppilar_opciones_visibles(&o, v);
        std::vector<int> r;
        for (int k = 0; k < OPPILAR_NUM_OPCIONES; k++)
            if (v[k]) r.push_back(k + 1);
        return r;
    };
    EXPECT_EQ(ofrecidas(), (std::vector<int>{1, 2}));
    pantallas({"M1"});
    EXPECT_EQ(ofrecidas(), (std::vector<int>{1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13}));
    pilares({"P1"});
    EXPECT_EQ(ofrecidas(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    o.calculada = CIERTO;
    EXPECT_EQ(ofrecidas().size(), 17u);
    o.con_resultados = CIERTO;
    EXPECT_EQ(ofrecidas().back(), 18);
    o.calculada = o.con_resultados = FALSO;
}

// The group range of shear walls: a job of groups of 1, 2, 1 and 1 floors
// and a wall type from the foundation to the top, used by the walls given.
class GruposPantalla : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        pantalla_dialogos_abre(unidad, &pantalla_);   // the plan the walls are drawn on
        oppilar_reinicia();
        obra_crea(&o, CIERTO, FALSO);
        for (uint16_t n : {1, 2, 1, 1}) prueba_grupo_de_plantas(&o, n);
    }
    void TearDown() override
    {
        obra_libera(&o);
        oppilar_reinicia();
        pantalla_dialogos_cierra(&pantalla_);
        PruebaObra::TearDown();
    }
    pantalla_planta_t pantalla_;
    // Wall 0 named refs[0] (type 0) and the others of the same type.
    void pantallas(const std::vector<const char *> &refs)
    {
        prueba_pantalla_recta(&o, refs[0], 0.0, 3.0, 0.0, 0, 4);
        cad_libera(o.pantallas->geoUsada[0].pantUsada.ref);
        o.pantallas->geoUsada[0].pantUsada.ref = cad_duplica(refs[0]);
        for (size_t k = 1; k < refs.size(); k++) {
            geoUsada_t u;
            obra_pantusada_defecto(&o, &u);
            u.geoTipo = 0;
            cad_libera(u.pantUsada.ref);
            u.pantUsada.ref = cad_duplica(refs[k]);
            obra_inserta_pantusada(&o, &u, prueba_anyade_punto(o.puntos, 10.0 * (double)k, 0.0));
            obra_libera_geousada(&o, &u);
        }
    }
    const pantalla_t *tipo() const { return geo_pantalla_tipo(o.pantallas, 0); }
    uint16_t anchos() const
    {
        const anchos_t *a = (const anchos_t *)o.pantallas->geoTipo[0].SegBase.lista[0].datos;
        return a->numPlantas;
    }
    obra_t o{};
};

// One wall of its own geometry (no question): the ranges refused leave it
// as it was; the first group raised to group 1 makes it a transfer wall
// with the floor of group 1 gone from its widths; the last group lowered
// to group 3, and both ends at once (1 and 4 from 0 and 3).
TEST_F(GruposPantalla, RangosDeUnaPantallaSola)
{
    pantallas({"M1"});
    ASSERT_EQ(tipo()->numPlantas, 5);
    struct Caso {
        const char *que;
        uint16_t gpi, gpf;
        BOOL con_gpi, con_gpf, aplicado;
        uint16_t queda_gpi, queda_gpf, plantas;
        char arranque;
    } casos[] = {
        {"last end on a group of two floors", 0, 2, FALSO, CIERTO, FALSO, 0, 4, 5, 'C'},
        {"first end on a group of two floors", 2, 4, CIERTO, FALSO, FALSO, 0, 4, 5, 'C'},
        {"first end not below the last", 4, 4, CIERTO, FALSO, FALSO, 0, 4, 5, 'C'},
        {"both ends, the first above the last", 3, 1, CIERTO, CIERTO, FALSO, 0, 4, 5, 'C'},
        {"first end raised to group 1", 1, 0, CIERTO, FALSO, CIERTO, 1, 4, 4, 'A'},
        {"last end lowered to group 3", 0, 3, FALSO, CIERTO, CIERTO, 1, 3, 3, 'A'},
        {"both ends: the first lowered, the last raised", 0, 4, CIERTO, CIERTO, CIERTO, 0, 4, 5, 'C'},
        {"both ends: the first raised, the last lowered", 1, 3, CIERTO, CIERTO, CIERTO, 1, 3, 3, 'A'},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(opgpigpf_aplica(&o, FALSO, 0, c.gpi, c.gpf, c.con_gpi, c.con_gpf), c.aplicado);
        EXPECT_EQ(tipo()->gpi, c.queda_gpi);
        EXPECT_EQ(tipo()->gpf, c.queda_gpf);
        EXPECT_EQ(tipo()->numPlantas, c.plantas);
        EXPECT_EQ(anchos(), c.plantas);
        EXPECT_EQ(o.pantallas->geoUsada[0].pantUsada.cimentacion_o_apeo, c.arranque);
        if (c.aplicado) {
            EXPECT_EQ(oppilar_marca_pantalla(0), 1);
        }
    }
}

// A column's first group raised over its concrete first storey leaves its
// steel second storey the first: with default base-plate data it goes on
// with them; while the program has none the column is named and its range
// stays.
TEST_F(GruposPantalla, SubirElArranqueSobreUnaPlantaDeAceroSinPlacaSeRehusa)
{
    for (bool placas : {true}) {   // a steel start always gets default plate data
        SCOPED_TRACE(placas);
        const uint16_t h = prueba_pilar_en_grupos(&o, placas ? "P1" : "P2", 0, 4, 3.0 * (placas ? 1 : 2), 0.0);
        pilar_t *p = &o.pilar[h];
        ASSERT_EQ(p->numPlantas, 5);
        descpiez_libera(p->planta[1].pieza, NULL);
        p->planta[1].pieza = prueba_pieza_cuadrada(0.2);
        BOOL aplicado = FALSO;
        if (!placas) unidad.quita("VELKTEST");   // the refusal's box answered, the run not ended
        const auto cajas = prueba_informes([&] { aplicado = opgpigpf_aplica(&o, CIERTO, h, 1, 0, CIERTO, FALSO); });
        if (!placas) unidad.pon("VELKTEST", "1");
        p = &o.pilar[h];
        if (placas) {
            EXPECT_EQ(aplicado, CIERTO);
            EXPECT_TRUE(cajas.empty());
            EXPECT_EQ(p->gpi, 1);
            EXPECT_EQ(descpiez_tipo(p->planta[0].pieza), DESCPIEZ_METALICA);
            EXPECT_NE(p->dat_placa_anclaje, nullptr);
        } else {
            EXPECT_EQ(aplicado, FALSO);
            ASSERT_EQ(cajas.size(), 1u);
            EXPECT_NE(cajas[0].find("P2"), std::string::npos) << cajas[0];
            EXPECT_NE(cajas[0].find("No se cambian sus grupos"), std::string::npos) << cajas[0];
            EXPECT_EQ(p->gpi, 0);
            EXPECT_EQ(p->numPlantas, 5);
            EXPECT_EQ(descpiez_tipo(p->planta[0].pieza), DESCPIEZ_HORMIGON_RECTANGULAR);
            EXPECT_EQ(p->dat_placa_anclaje, nullptr);
        }
        EXPECT_EQ(prueba_invariantes_obra(&o), "");
    }
}

// The question of a shared geometry names the other walls, the picked one
// left out, between blanks; names past 199 characters are left out and the
// question still ends the text.  A geometry of its own asks nothing.
TEST_F(GruposPantalla, LaPreguntaNombraLasOtrasPantallas)
{
    std::vector<std::string> largos;
    for (int k = 0; k < 40; k++) largos.push_back("L" + std::to_string(100 + k));
    std::vector<const char *> refs = {"M1", "W2", "W3"};
    char texto[OPGPIGPF_MAX_PREGUNTA + 1];
    struct Caso {
        std::vector<const char *> refs;
        uint16_t indice;
        bool otras;
    };
    std::vector<const char *> muchas = {"M1"};
    for (const std::string &l : largos) muchas.push_back(l.c_str());
    const Caso casos[] = {{{"M1"}, 0, false}, {{"M1", "W2", "W3"}, 1, true}, {muchas, 0, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.refs.size());
        pantallas(c.refs);
        EXPECT_EQ(opgpigpf_texto_compartida(&o, c.indice, texto) != FALSO, c.otras);
        const std::string t = texto;
        EXPECT_LE(t.size(), (size_t)OPGPIGPF_MAX_PREGUNTA);
        if (c.refs.size() == 1) {
            EXPECT_EQ(t, "");
        }
        if (c.refs.size() == 3) {
            EXPECT_EQ(t.rfind("Tienen la misma geometr", 0), 0u) << t;
            EXPECT_NE(t.find(":  M1  W3 "), std::string::npos) << t;
            EXPECT_EQ(t.find("W2"), std::string::npos) << t;
        }
        if (c.refs.size() > 3) {
            EXPECT_NE(t.find(" L100 "), std::string::npos) << t;
            EXPECT_EQ(t.find("L139"), std::string::npos) << t;   // did not fit
        }
        if (c.otras) {
            EXPECT_EQ(t.substr(t.size() - 1), "?") << t;
        }
        obra_libera(&o);
        oppilar_reinicia();
        obra_crea(&o, CIERTO, FALSO);
        for (uint16_t n : {1, 2, 1, 1}) prueba_grupo_de_plantas(&o, n);
    }
}

// Answered no, the three walls of the shared geometry stay as they were
// (and the answer counts as applied: no beep); yes changes them all.
TEST_F(GruposPantalla, LaGeometriaCompartidaCambiaSoloConUnSi)
{
    pantallas({"M1", "W2", "W3"});
    for (bool si : {false, true}) {
        SCOPED_TRACE(si);
        static int cajas;
        static bool responde_si;
        cajas = 0;
        responde_si = si;
        di_PonObservador(
            [](qdlog, qevt) -> int16_t {
                if (cajas++ == 0) plat_entrada_tecla(responde_si ? PLAT_VK_RETURN : PLAT_VK_ESCAPE);
                return 1;
            },
            nullptr);
        EXPECT_EQ(opgpigpf_aplica(&o, FALSO, 2, 1, 0, CIERTO, FALSO), CIERTO);
        di_PonObservador(nullptr, nullptr);
        EXPECT_GT(cajas, 0);
        EXPECT_EQ(tipo()->gpi, si ? 1 : 0);
        for (uint16_t i = 0; i < 3; i++) EXPECT_EQ(o.pantallas->geoUsada[i].pantUsada.cimentacion_o_apeo, si ? 'A' : 'C') << i;
    }
}

}  // namespace

namespace {

// The new shear wall (2): its dialog is the walls' own, here a slot that
// accepts or cancels.  Accepted, the operation waits for points with the
// placing cursor (a free place takes a wall, the same place again beeps)
// and the row left puts the cross back.  Cancelled, or with
// no dialog in the program ("not available"), the choice is forgotten with
// the cross kept.  The job keeps its walls either way.
int s_respuestas_pantalla = 0;
int16_t s_respuesta_pantalla = 0;

class PantallaNueva : public GruposPantalla, public ::testing::WithParamInterface<int> {};

TEST_P(PantallaNueva, ElDialogoDeLaPlantillaYElCursorDeColocar)
{
    const int caso = GetParam();   // 0 no dialog, 1 accepted, 2 cancelled
    pantallas({"M1"});
    s_respuestas_pantalla = 0;
    s_respuesta_pantalla = caso == 1 ? 1 : 0;
    pantalla_servicios_t s{};
    s.dialogo = [](obra_t *, int32_t indice, geoUsada_t *u) -> int16_t {
        EXPECT_EQ(indice, -1);   // a wall not yet in the job
        EXPECT_EQ(u->geoTipo, 0);
        s_respuestas_pantalla++;
        return s_respuesta_pantalla;
    };
    pantalla_registra_servicios(caso != 0 ? &s : NULL);
    cur_Cruz();
    elige_herramienta(&o, OPPILAR_NUEVA_PANTALLA);
    EXPECT_EQ(s_respuestas_pantalla, caso != 0 ? 1 : 0);
    EXPECT_EQ(oppilar_opcion_actual(), caso == 1 ? OPPILAR_NUEVA_PANTALLA : 0);
    EXPECT_EQ(cur_Actual(), caso == 1 ? CUR_CAPTURA : CUR_CRUZ);
    if (caso == 1) {
        // a click at a free place enters a copy of the template there, its
        // reference the next free one; a second click there beeps
        ente_shell_t sh = {};
        sh.zona_pulsacion = [] { return (int16_t)ENTE_ZONA_DIBUJO; };
        sh.punto_pulsacion = [](punto_t *p) { *p = punto_t{20.0, 20.0}; };
        ente_registra(&sh);
        for (int k = 0; k < 2; k++) EXPECT_EQ(oppilar_operacion('1', &o), 0);
        ente_reinicia();
        ASSERT_EQ(o.pantallas->numGeoUsadas, 2u);
        const geoUsada_t &n = o.pantallas->geoUsada[1];
        EXPECT_EQ(n.geoTipo, 0);
        EXPECT_STREQ(n.pantUsada.ref, "M2");
        double x = 0, y = 0;
        cota_xy_punto(n.pantUsada.punto, &o.puntos->PunBase, &x, &y);
        EXPECT_NEAR(x, 20.0, 1e-9);
        EXPECT_NEAR(y, 20.0, 1e-9);
        deja_la_fila(&o);
    } else {
        EXPECT_EQ(o.pantallas->numGeoUsadas, 1u);
    }
    pantalla_registra_servicios(NULL);
}

INSTANTIATE_TEST_SUITE_P(SinDialogoAceptadoYCancelado, PantallaNueva, ::testing::Values(0, 1, 2));

}  // namespace
