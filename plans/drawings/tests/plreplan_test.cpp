// The setting-out sheets of a plan over a job of groups of 2 and 3 floors
// (floors 1, 2; 3, 4, 5) and a floor routine that draws a rectangle of
// 4 x 3 m at 1:50 a floor (none on floor 4): the sheets by group and by
// floor with their names and titles, the overlay's lines in each plot
// file, the legend parts, the missing-lines box once a call, the quiet
// mode, a range past the job clamped, and a floor without drawing.
#include "plreplan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../../../output/tests/prueba_salidas.h"
#include "array.h"
#include "defplano.h"
#include "descapa.h"
#include "dibcp.h"
#include "lineasrep.h"
#include "medivig.h"
#include "obra.h"
#include "planuni.h"
#include "plplanta.h"
#include "plat_caja.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "tplrepl.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

struct Llamada {
    std::string nombre;
    int grupo, planta;
};
std::vector<Llamada> s_llamadas;

int16_t planta_de_prueba(const char *nombre, obra_t *obra, int16_t g, int16_t p, defplano_planta_t *, double div,
                         int16_t, int16_t, BYTE)
{
    s_llamadas.push_back({nombre, g, p});
    if (p == 4) return 1;   // drawn nothing
    char ruta[VELK_MAX_PATH];
    pil_nombre_fichero_fpl(NULL, NULL, nombre, obra, ruta);
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta);
    if (s == NULL) return 0;
    vplan_define_capa(s, 1, "Vigas", 1, 7, 0, 0);
    vplan_pon_capa(s, 1);
    const double x[] = {0, 4, 4, 0, 0}, y[] = {0, 0, 3, 3, 0};
    for (int i = 0; i < 4; i++) vplan_linea(s, x[i] / div, y[i] / div, x[i + 1] / div, y[i + 1] / div);
    vplan_cierra_salida(s);
    return 1;
}

std::vector<std::string> lineas_de(const std::string &texto)
{
    std::vector<std::string> v;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        v.push_back(l);
    }
    return v;
}

class HojasReplanteo : public PruebaCatalogo {
protected:
    HojasReplanteo()
        : PruebaCatalogo(2400, {{311, "Sin dibujo: %s grupo %d (%s)"},
                                {672, "Replanteo"},
                                {312, "Sin lineas %d (%s)"},
                                {313, "Solo verticales %d (%s)"},
                                {314, "Solo horizontales %d (%s)"},
                                {940, "Sin cotas"}})
    {
    }
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        escribe_fuentes_simples(unidad);
        capa_registra_servicios();
        std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        std::filesystem::create_directories(unidad.en("OBRAS/CASA.TMP"));
        obra.nombre = cad_duplica("/OBRAS/CASA.Q8E");
        obra.con_estructura = CIERTO;
        def.nombre = cad_duplica("Completo");
        def.ot_cargas = 1;
        pl.divEscala = 50;
        pl.pos_pilares = 1;
        pl.unidades = 1;
        // a horizontal "A" at y = 0 in every group, a vertical "1" at x = 0
        // in groups 0 and 2 (group 1 has only the horizontal)
        h = {{0.0, (char *)"A", enH, 0}};
        v = {{0.0, (char *)"1", enV, 0}};
        lineas = {1, 1, h.data(), v.data()};
        plat_caja_reinicia();
    }
    void TearDown() override
    {
        cad_libera(def.nombre);
        cad_libera(obra.nombre);
        PruebaCatalogo::TearDown();
    }
    std::vector<std::string> hojas(int16_t modo = 0, int16_t con_cuadro = 0, array_t *fpls = NULL)
    {
        s_llamadas.clear();
        FILE *lista = fopen(unidad.en("lista.txt").c_str(), "wb");
        EXPECT_NE(lista, nullptr);
        if (lista == NULL) return {};
        char cim[] = "Cimentacion", p1[] = "P1", p2[] = "P2", p3[] = "P3", p4[] = "P4", p5[] = "P5";
        char g1[] = "Baja", g2[] = "Tipo";
        char *grupos[] = {g1, g2};
        char *plantas[] = {cim, p1, p2, p3, p4, p5};
        pln_plano_replanteo(NULL, NULL, &obra, 2, (int16_t)(plantasGrupo[0] + plantasGrupo[1]), plantasGrupo, 1, lista, 0, &pl, &def, grupos, plantas, 0, 1, NULL,
                            NULL, &lineas, con_cuadro, modo, fpls, planta_de_prueba);
        fclose(lista);
        return lineas_de(UnidadPrueba::lee(unidad.en("lista.txt")));
    }
    std::vector<std::string> cajas() const
    {
        std::vector<std::string> r;
        for (int i = 0; i < plat_caja_num_mostradas(); i++) r.push_back(plat_caja_mostrada(i)->texto);
        return r;
    }
    static int cuenta(const std::vector<std::string> &l, const std::string &s)
    {
        return (int)std::count(l.begin(), l.end(), s);
    }
    const int16_t porGrupo[2] = {2, 3};
    const int16_t *plantasGrupo = porGrupo;
    int16_t enH[3] = {1, 1, 1}, enV[3] = {1, 0, 1};
    std::vector<lineaReplanteo_t> h, v;
    lineasReplanteo_t lineas{};
    obra_t obra = {};
    defplano_planta_t def = {};
    replanteo_t pl = {};
};

// By floor over group 2: sheets "RE01PL03" and "RE01PL05" (floor 4 has no
// drawing: said, an empty family), titled "Replanteo Pl.3" / "Pl.5", the
// floor part "Replanteo Gr.2"; each plot file holds both lines with their
// names.  The loads are off while the floor is drawn.
TEST_F(HojasReplanteo, PorPlantaUnaHojaCadaPlanta)
{
    pl.por_grupo = 0;
    pl.primero = 3;
    pl.ultimo = USHRT_MAX;
    const std::vector<std::string> l = hojas();
    ASSERT_EQ(s_llamadas.size(), 3u);
    EXPECT_EQ(s_llamadas[0].nombre, "RE01PL03");
    EXPECT_EQ(s_llamadas[1].nombre, "RE01PL04");
    EXPECT_EQ(s_llamadas[2].nombre, "RE01PL05");
    for (const Llamada &c : s_llamadas) EXPECT_EQ(c.grupo, 2);
    EXPECT_EQ(def.ot_cargas, 1);
    EXPECT_EQ(cuenta(l, "Replanteo Pl.3"), 1);
    EXPECT_EQ(cuenta(l, "Replanteo Pl.5"), 1);
    EXPECT_EQ(cuenta(l, "Replanteo Pl.4"), 0);
    EXPECT_EQ(cuenta(l, "Replanteo Gr.2"), 2);
    EXPECT_EQ(cajas(), (std::vector<std::string>{"Sin dibujo: Replanteo grupo 2 (Tipo)"}));
    for (const char *n : {"RE01PL03", "RE01PL05"}) {
        char ruta[VELK_MAX_PATH];
        pil_nombre_fichero_fpl(NULL, NULL, n, &obra, ruta);
        const prueba_fpl_t f = prueba_lee_fpl(ruta);
        EXPECT_TRUE(f.completo) << n;
        std::vector<std::string> t;
        for (const auto &x : f.textos) t.push_back(x.texto);
        std::sort(t.begin(), t.end());
        EXPECT_EQ(t, (std::vector<std::string>{"1", "A"})) << n;
    }
}

// By group: one sheet a group at its first floor, "RE01GR01" (floor 1) and
// "RE01GR02" (floor 3), titled "Replanteo Gr.1" / "Gr.2"; group 1 has only
// a horizontal line: the box once, for it alone.  A last group past the
// job is taken as the last.
TEST_F(HojasReplanteo, PorGrupoLaPrimeraPlantaDeCadaGrupo)
{
    pl.por_grupo = 1;
    pl.primero = 1;
    pl.ultimo = 9;
    const std::vector<std::string> l = hojas();
    ASSERT_EQ(s_llamadas.size(), 2u);
    EXPECT_EQ(s_llamadas[0].nombre, "RE01GR01");
    EXPECT_EQ(s_llamadas[0].planta, 1);
    EXPECT_EQ(s_llamadas[1].nombre, "RE01GR02");
    EXPECT_EQ(s_llamadas[1].planta, 3);
    EXPECT_EQ(cuenta(l, "Replanteo Gr.1"), 2);   // the drawing and its floor part
    EXPECT_EQ(cuenta(l, "Replanteo Gr.2"), 2);
    EXPECT_EQ(cajas(), (std::vector<std::string>{"Solo horizontales 1 (Baja)\nSin cotas"}));
    // quiet: the same sheets, no box
    plat_caja_reinicia();
    EXPECT_EQ(hojas(1), l);
    EXPECT_TRUE(cajas().empty());
}

// With the legend: "LPGR0102" by group and "LPPL0103" by floor, each entered
// before the floor part (two parts), and every plot file in the list.
TEST_F(HojasReplanteo, LeyendaDeGrupoODePlanta)
{
    pl.por_grupo = 1;
    pl.primero = pl.ultimo = 2;
    array_t *fpls = arr_Crear(0, elem_CADENA, 0);
    std::vector<std::string> l = hojas(1, 1, fpls);
    const auto con = [&](const std::string &s) {
        int n = 0;
        for (const auto &x : l) n += x.find(s) != std::string::npos;
        return n;
    };
    EXPECT_EQ(con("LPGR0102"), 1);
    EXPECT_EQ(cuenta(l, "Tit. Replanteo Gr.2"), 1);
    pl.por_grupo = 0;
    pl.primero = pl.ultimo = 3;
    l = hojas(1, 1, fpls);
    EXPECT_EQ(con("LPPL0103"), 1);
    EXPECT_EQ(cuenta(l, "Tit. Replanteo Pl.3"), 1);
    std::vector<std::string> nombres;
    for (uint32_t i = 0; i < arr_GetNumElementos(fpls); i++) nombres.push_back(arr_GetCADENA(fpls, i));
    EXPECT_EQ(nombres.size(), 4u);   // two sheets, two legends
    arr_Destruir(fpls);
}

// A group of one floor takes the group's name and title even by floor:
// groups of 1 and 3 floors, floors 1 and 2: "RE01GR01" ("Replanteo Gr.1")
// and "RE01PL02" ("Replanteo Pl.2").
TEST_F(HojasReplanteo, GrupoDeUnaPlantaPorPlanta)
{
    const int16_t unaYTres[2] = {1, 3};
    plantasGrupo = unaYTres;
    pl.por_grupo = 0;
    pl.primero = 1;
    pl.ultimo = 2;
    const std::vector<std::string> l = hojas(1);
    ASSERT_EQ(s_llamadas.size(), 2u);
    EXPECT_EQ(s_llamadas[0].nombre, "RE01GR01");
    EXPECT_EQ(s_llamadas[1].nombre, "RE01PL02");
    EXPECT_EQ(cuenta(l, "Replanteo Gr.1"), 2);
    EXPECT_EQ(cuenta(l, "Replanteo Pl.2"), 1);
    EXPECT_EQ(cuenta(l, "Replanteo Gr.2"), 1);   // the floor part
}

// The floor routine with its outputs: the test rectangle, and as the floor's
// dimension data its outer contour (0, 0)-(4, 3) m with beam vertices and
// one beam whose faces lie at y = 1.00 and 1.30 m from x = 0 to 4.
int16_t planta_con_listas(const char *nombre, obra_t *obra, int16_t g, int16_t p, defplano_planta_t *def, double div,
                          int16_t dxf, int16_t cos, BYTE h, const sp_salidas_hoja_t *s)
{
    const int16_t r = planta_de_prueba(nombre, obra, g, p, def, div, dxf, cos, h);
    if (s->contornos != NULL) {
        s->contornos->num = 1;
        s->contornos->poligonales = static_cast<sp_poligonal_acota_t *>(mem_calloc(1, sizeof(sp_poligonal_acota_t)));
        sp_poligonal_acota_t &c = s->contornos->poligonales[0];
        c.esContorno = 1;
        c.numPuntos = 4;
        c.puntos = static_cast<sp_punto_acota_t *>(mem_calloc(4, sizeof(sp_punto_acota_t)));
        const double x[4] = {0, 4, 4, 0}, y[4] = {0, 0, 3, 3};
        for (int k = 0; k < 4; k++) c.puntos[k] = {x[k], y[k], 0, 0};
    }
    if (s->listaVigas != NULL) {
        s->listaVigas->num = 1;
        s->listaVigas->bordes = static_cast<sp_bordes_viga_t *>(mem_calloc(1, sizeof(sp_bordes_viga_t)));
        s->listaVigas->bordes[0] = {{{0, 1.0, 4, 1.0}, {0, 1.3, 4, 1.3}}};
    }
    return r;
}

// The overlay's contour and beam-face steps take the floor's lists: with the
// services there the sheet of group 2 ("RE01GR02") holds, besides the two
// lines' names, dimension texts of the contour and of the beam's faces
// against line "A" (y = 0) and line "1" (x = 0), in cm, the plan's unit:
// the contour's far corner at 400 (x) and 300 (y) — the corners on the
// lines themselves get none — and the beam by its face farther from the
// line, 130.
// Without the services the same plan draws the lines alone and says once
// that those steps are not available.
TEST_F(HojasReplanteo, ContornosYCarasDeVigasDeLaPlanta)
{
    pl.por_grupo = 1;
    pl.primero = 2;
    pl.ultimo = 2;
    pl.contornos_y_huecos = pl.pos_contornos = pl.filos_vigas = 1;
    pl.pos_pilares = 0;
    const auto textos = [&] {
        char ruta[VELK_MAX_PATH];
        pil_nombre_fichero_fpl(NULL, NULL, "RE01GR02", &obra, ruta);
        const prueba_fpl_t f = prueba_lee_fpl(ruta);
        EXPECT_TRUE(f.completo);
        std::vector<std::string> t;
        for (const auto &x : f.textos) t.push_back(x.texto);
        std::sort(t.begin(), t.end());
        return t;
    };
    std::vector<std::string> cajasSin = prueba_informes([&] { hojas(); });
    EXPECT_EQ(textos(), (std::vector<std::string>{"1", "A"}));
    ASSERT_EQ(cajasSin.size(), 1u);
    EXPECT_NE(cajasSin[0].find("caras de vigas del plano 1"), std::string::npos) << cajasSin[0];

    plplanta_servicios_t sv = {};
    sv.con_salidas = planta_con_listas;
    plplanta_registra_servicios(&sv);
    hojas();
    plplanta_registra_servicios(NULL);
    EXPECT_EQ(textos(), (std::vector<std::string>{"1", "130", "300", "400", "A"}));
}

// What the floor program is handed for each sheet: the plan's options and
// whether the group's measurement was asked.
struct Entrega {
    std::string nombre;
    const replanteo_t *replanteo;
    BOOL medicion;
};
std::vector<Entrega> s_entregas;

int16_t planta_anotada(const char *nombre, obra_t *obra, int16_t g, int16_t p, defplano_planta_t *def, double div,
                       int16_t dxf, int16_t cos, BYTE h, const sp_salidas_hoja_t *s)
{
    s_entregas.push_back({nombre, s->replanteo, s->medicion != NULL});
    return planta_de_prueba(nombre, obra, g, p, def, div, dxf, cos, h);
}

// The plan's setting-out options reach the floor program with every sheet,
// with or without the measurement table: a plan of groups 1 and 2 by group
// without the table hands them for "RE01GR01" and "RE01GR02", no
// measurement asked.  (They used to go only with the table: the sheet was
// then drawn as a floor plan, its layers and columns those of the floor
// type.)
TEST_F(HojasReplanteo, LasOpcionesDelPlanoLleganSiempreALaPlanta)
{
    pl.por_grupo = 1;
    pl.primero = 1;
    pl.ultimo = 2;
    plplanta_servicios_t sv = {};
    sv.con_salidas = planta_anotada;
    plplanta_registra_servicios(&sv);
    s_entregas.clear();
    hojas(1);
    plplanta_registra_servicios(NULL);
    ASSERT_EQ(s_entregas.size(), 2u);
    EXPECT_TRUE(s_llamadas.size() == 2u);
    for (size_t i = 0; i < 2; i++) {
        EXPECT_EQ(s_entregas[i].nombre, i == 0 ? "RE01GR01" : "RE01GR02");
        EXPECT_EQ(s_entregas[i].replanteo, &pl);
        EXPECT_FALSE(s_entregas[i].medicion);
    }
}

// The group's measurement taken on its own, for a mode that draws its
// floors itself: the groups it was asked for, the table plot file it is
// drawn into and its size.
std::vector<int> s_medidos;
std::vector<std::string> s_tablas;

BOOL mide_grupo(obra_t *, int16_t g, mediRepl_t *m)
{
    s_medidos.push_back(g);
    if (g == 2) return FALSO;   // a floor that could not be read: left empty
    m->calculado = 1;
    m->numPlantasGrupo = 2;
    return CIERTO;
}
BOOL tabla_de_prueba(const mediRepl_t *m, int16_t, obra_t *, const char *fichero, double *ancho, double *alto)
{
    if (!m->calculado) return FALSO;
    s_tablas.push_back(fichero);
    vplan_salida_t *s = vplan_crea_salida_fpl(fichero);
    if (s == NULL) return FALSO;
    vplan_linea(s, 0, 0, 0.1, 0.05);
    vplan_cierra_salida(s);
    *ancho = 0.1;
    *alto = 0.05;
    return CIERTO;
}
void libera_de_prueba(mediRepl_t *m) { *m = mediRepl_t{}; }

// Without the floor program's outputs (the column-entry mode), a plan of
// groups 1 and 2 by group with the table: each group is measured on its
// own after its floor is drawn by the table's floor routine; group 1's
// table "ME01GR01" is its drawing's part "Med. Replanteo Gr.1" (rectangle
// 0.1 x 0.05, its plot file) before the floor; group 2's floor could not be
// measured: its sheet goes without the table, said naming the sheet.
TEST_F(HojasReplanteo, LaMedicionDeUnModoQueDibujaSusPlantas)
{
    pl.por_grupo = 1;
    pl.primero = 1;
    pl.ultimo = 2;
    pl.con_medicion_forjados = 1;
    plplanta_servicios_t sv = {};
    sv.tabla_medicion_grupo = tabla_de_prueba;
    sv.libera_medicion = libera_de_prueba;
    sv.medicion_grupo = mide_grupo;
    plplanta_registra_servicios(&sv);
    s_medidos.clear();
    s_tablas.clear();
    std::vector<std::string> l;
    const std::vector<std::string> avisos = prueba_informes([&] { l = hojas(1); });
    plplanta_registra_servicios(NULL);
    EXPECT_EQ(s_llamadas.size(), 2u);   // the floors drawn by the table's routine
    EXPECT_EQ(s_medidos, (std::vector<int>{1, 2}));
    ASSERT_EQ(s_tablas.size(), 1u);
    EXPECT_NE(s_tablas[0].find("ME01GR01.FPL"), std::string::npos) << s_tablas[0];
    const auto m = std::find(l.begin(), l.end(), "Med. Replanteo Gr.1");
    ASSERT_NE(m, l.end());
    EXPECT_EQ(*(m + 1), s_tablas[0]);
    EXPECT_EQ(*(m + 2), "0");
    EXPECT_EQ(*(m - 2), "10.000000, 5.000000");   // the table's rectangle (cm), its far corner
    EXPECT_NE(std::find(m, l.end(), "Replanteo Gr.1"), l.end());   // then the floor
    EXPECT_EQ(cuenta(l, "Med. Replanteo Gr.2"), 0);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("la hoja RE01GR02 va sin tabla"), std::string::npos) << avisos[0];
}

}   // namespace
