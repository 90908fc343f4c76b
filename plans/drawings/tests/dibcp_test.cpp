// The main program's plans table: the drawing names, the plot-file paths
// of outside names, the deletion of a job's plot files, the concrete code,
// the slots the table holds, and the floor plan sheets entered into the
// composition list over a floor routine that draws a rectangle a group.
#include "dibcp.h"
#include "almuros.h"
#include "vigasgrp.h"
#include "cargcim.h"
#include "fncpil.h"
#include "dibcuadp.h"
#include "dibdpil.h"
#include "medvigas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../../../output/tests/prueba_salidas.h"
#include "array.h"
#include "datmater.h"
#include "defplano.h"
#include "desrot.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "obra.h"
#include "plat_caja.h"
#include "planos.h"
#include "medacero.h"
#include "planuni.h"
#include "plplanta.h"
#include "plvigas.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "tpllista.h"
#include "velkconf.h"
#include "velkdet.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

class TablaPrincipal : public PruebaCatalogo {
protected:
    TablaPrincipal() : PruebaCatalogo(2400, {{311, "Sin dibujo: %s grupo %d (%s)"}}) {}
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        escribe_fuentes_simples(unidad);
        std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
        std::filesystem::create_directories(unidad.en("OBRAS"));
        obra.nombre = cad_duplica("/OBRAS/CASA.Q8E");
        obra.normaHorm = 5;
        obra.con_estructura = CIERTO;
    }
    void TearDown() override
    {
        cad_libera(obra.nombre);
        PruebaCatalogo::TearDown();
    }
    std::vector<std::string> cajas() const
    {
        std::vector<std::string> r;
        for (int i = 0; i < plat_caja_num_mostradas(); i++) r.push_back(plat_caja_mostrada(i)->texto);
        return r;
    }
    obra_t obra = {};
};

// A beam name moved in the composition comes back as its key text and
// lands in the job through the main program's slot 10: the displacement is
// the job's, read back by its line, span and plan; a key the job lacks, or
// none, answers 0 and changes nothing.
class NombreDeVigaMovido : public PruebaObra {};

TEST_F(NombreDeVigaMovido, LlegaALaObraPorSuClave)
{
    obra_t o = {};
    obra_crea(&o, CIERTO, CIERTO);
    prueba_grupo_de_plantas(&o, 2, 3.0, 0.1);
    desrot_inserta_portico(&o, 1, 0, 2);
    desrot_cambia_num_planos(&o, 2);
    fncPlanos *t = dibcp_crea_fnc_planos(&o, NULL, NULL, NULL, NULL, NULL);
    ASSERT_NE(t, nullptr);
    pln_cambio_en_desplazamientos_de_nombre_viga_t slot = t->fncPlantas->pln_cambio_en_desplazamientos_de_nombre_viga;
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot(&o, "NOMVIG_G01P000T01R01", 0.5, -0.25), 1);
    double x = 0, y = 0;
    desrot_desplazamiento(&o, 1, 0, 1, 1, NULL, &x, &y);
    EXPECT_EQ(x, 0.5);
    EXPECT_EQ(y, -0.25);
    desrot_desplazamiento(&o, 1, 0, 0, 1, NULL, &x, &y);   // its neighbour untouched
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(slot(&o, "NOMVIG_G01P000T02R01", 1, 1), 0);   // no such span
    EXPECT_EQ(slot(&o, NULL, 1, 1), 0);
    EXPECT_EQ(slot(NULL, "NOMVIG_G01P000T01R01", 1, 1), 0);
    desrot_desplazamiento(&o, 1, 0, 1, 1, NULL, &x, &y);
    EXPECT_EQ(x, 0.5);
    fncplano_libera(t);
    obra_libera(&o);
}

// Every name of the sheets' table within its fields; a number wider than
// its field, or negative, refused: load plan 101, group 0, set 3 and load
// plan 10, group 100, set 3 would both have been "PL1010003".
TEST_F(TablaPrincipal, NombresDeDibujoDentroDeSusCampos)
{
    struct Caso {
        const char *formato, *prefijo;
        std::vector<int32_t> n;
        const char *nombre;   // NULL: refused
    } casos[] = {
        {"%s%02dGR%02d", "PL", {1, 2}, "PL01GR02"},
        {"%s%02d%02d%02d", "PL", {3, 0, 1}, "PL030001"},
        {"%s%02d%02d%02d", "CG", {3, 4, 0}, "CG030400"},
        {"%s%02d%02d", "LPGR", {99, 99}, "LPGR9999"},
        {"RMGR%02d%02d", NULL, {1, 12}, "RMGR0112"},
        {"V%02d%02d%03d", NULL, {1, 2, 999}, "V0102999"},
        {"N%02d%02d%03d", NULL, {10, 0, 7}, "N1000007"},
        {"%s%02dPL%02d", "RE", {2, 31}, "RE02PL31"},
        {"COND3D%02d", NULL, {5}, "COND3D05"},
        {"CARCIM%02hu", NULL, {7}, "CARCIM07"},
        {"%s%02d%02d%02d", "PL", {101, 0, 3}, NULL},
        {"%s%02d%02d%02d", "PL", {10, 100, 3}, NULL},
        {"%s%02dGR%02d", "PL", {1, -1}, NULL},
        {"N%02d%02d%03d", NULL, {1, 1, 1000}, NULL},
        {"%s%02dGR%02d", NULL, {1, 1}, NULL},     // no prefix for "%s"
        {"%s%02dGR%02d", "PL", {1}, NULL},        // a number missing
        {"PL%d", NULL, {1}, NULL},                // a field without width
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.formato);
        char nombre[DIBCP_MAX_NOMBRE] = "x";
        const BOOL ok =
            dibcp_nombre_dibujo(nombre, sizeof nombre, c.formato, c.prefijo, c.n.data(), (int32_t)c.n.size());
        EXPECT_EQ(ok != 0, c.nombre != NULL);
        EXPECT_STREQ(nombre, c.nombre != NULL ? c.nombre : "");
    }
    char corto[6];
    const int32_t n[2] = {1, 2};
    EXPECT_FALSE(dibcp_nombre_dibujo(corto, sizeof corto, "%s%02dGR%02d", "PL", n, 2));   // it does not fit
}

// With a job the drawing's plot file is in its temporary folder, never under
// the plot folders; outside names that would leave their folder are refused.
TEST_F(TablaPrincipal, RutasDeFicherosDeDibujo)
{
    char ruta[VELK_MAX_PATH];
    pil_nombre_fichero_fpl(NULL, NULL, "PL01GR02", &obra, ruta);
    EXPECT_EQ(std::string(ruta).rfind("/OBRAS/CASA.TMP", 0), 0u) << ruta;
    EXPECT_EQ(std::string(ruta).substr(std::string(ruta).size() - 13), "\\PL01GR02.FPL") << ruta;
    char esperada[VELK_MAX_PATH];
    vplan_nombre_fichero_plano("ENVOL", "CASA", "N0100000", esperada);
    pil_nombre_fichero_fpl("ENVOL", "CASA", "N0100000", NULL, ruta);
    EXPECT_STREQ(ruta, esperada);
    EXPECT_NE(std::string(ruta).find("CASA"), std::string::npos);
    for (const char *base : {"../PL01", "A/B", "A\\B", "C:PL", "", "PL\x01"}) {
        SCOPED_TRACE(base);
        strcpy(ruta, "x");
        pil_nombre_fichero_fpl(NULL, NULL, base, &obra, ruta);
        EXPECT_STREQ(ruta, "");
    }
    for (const char *nombreObra : {"..", "../OTRA", "A/B", "C:", "X\x1f"}) {
        SCOPED_TRACE(nombreObra);
        strcpy(ruta, "x");
        pil_nombre_fichero_fpl("ENVOL", nombreObra, "N0100000", NULL, ruta);
        EXPECT_STREQ(ruta, "");
    }
    char *clave = pil_clave_obra(NULL, &obra);
    EXPECT_STREQ(clave, "CASA");
    cad_libera(clave);
    clave = pil_clave_obra("OTRA", NULL);
    EXPECT_STREQ(clave, "OTRA");
    cad_libera(clave);
}

// The job's FPL and MPL files go, TPL00 and the numbered ones after it up to
// the first missing; other files stay.
TEST_F(TablaPrincipal, BorraLosFicherosDeDibujoDeLaObra)
{
    const std::filesystem::path tmp = unidad.en("OBRAS/CASA.TMP");
    struct Caso {
        std::vector<std::string> hay, quedan;
    } casos[] = {
        {{"PL01GR01.FPL", "A.MPL", "b.fpl", "NOTAS.TXT", "PL01.DXF"}, {"NOTAS.TXT", "PL01.DXF"}},
        {{"TPL01", "TPL03"}, {"TPL03"}},              // TPL00 missing: 01 still goes
        {{"TPL00", "TPL02"}, {"TPL02"}},              // 01 missing: the scan stops
        {{"TPL00", "TPL01", "TPL03"}, {"TPL03"}},
    };
    for (const Caso &c : casos) {
        std::filesystem::remove_all(tmp);
        std::filesystem::create_directories(tmp);
        for (const std::string &f : c.hay) UnidadPrueba::escribe(tmp / f, "x");
        pln_borra_planos_obra(&obra);
        std::vector<std::string> quedan;
        for (const auto &e : std::filesystem::directory_iterator(tmp)) quedan.push_back(e.path().filename().string());
        std::sort(quedan.begin(), quedan.end());
        EXPECT_EQ(quedan, c.quedan) << c.hay[0];
    }
}

TEST_F(TablaPrincipal, NormaDeHormigonYHuecosDeLaTabla)
{
    const int32_t norma = Internacional.norma;
    Internacional.norma = 2;
    EXPECT_EQ(pln_norma_horm(&obra), 5);
    EXPECT_EQ(pln_norma_horm(NULL), 2);
    Internacional.norma = norma;

    fncPlanos *t = dibcp_crea_fnc_planos(&obra, NULL, NULL, NULL, NULL, NULL);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(fncplano_verifica(t), 0);
    EXPECT_EQ(t->tipo, PRG_TRABEX);
    EXPECT_TRUE(t->conEstructura);
    EXPECT_FALSE(t->conConductos);
    EXPECT_EQ(t->fncPlantas->pln_plano_planta, pln_plano_planta);
    EXPECT_EQ(t->fncPlantas->pln_norma_horm, pln_norma_horm);
    EXPECT_EQ(t->fncPlantas->pln_borra_planos_obra, pln_borra_planos_obra);
    EXPECT_EQ(t->fncPlantas->pln_plano_vigas, pln_plano_vigas);
    EXPECT_EQ(t->fncPlantas->pln_imprime_planos_de_vigas, pln_imprime_planos_de_vigas);
    EXPECT_EQ(t->fncPlantas->pln_vuelve_de_planos_de_vigas, pln_vuelve_de_planos_de_vigas);
    EXPECT_EQ(t->fncPlantas->pln_cambio_en_desplazamientos_de_nombre_viga, pln_cambio_en_desplazamientos_de_nombre_viga);
    EXPECT_EQ(t->fncPilares->pil_clave_obra, pil_clave_obra);
    EXPECT_EQ(t->fncPilares->pil_nombre_fichero_fpl, pil_nombre_fichero_fpl);
    EXPECT_EQ(t->fncPilares->pil_despiece_de_pilares, pil_despiece_de_pilares);
    EXPECT_EQ(t->fncPilares->pil_cuadro_de_pilares, pil_cuadro_de_pilares);
    EXPECT_EQ(t->fncPilares->pil_hay_datos_para_alzado_de_muros, pil_hay_datos_para_alzado_de_muros);
    EXPECT_EQ(t->fncPlantas->pln_plano_alzado_muros, pln_plano_alzado_muros);
    // the foundation-load sheet and its label dialog are not there yet
    EXPECT_EQ(t->fncPilares->pil_cargcim_ajusta_num_planos, pil_cargcim_ajusta_num_planos);
    EXPECT_EQ(t->fncPilares->pil_cargcim_ajusta_nuevos_planos, pil_cargcim_ajusta_nuevos_planos);
    EXPECT_EQ(t->fncPilares->pil_cargcim_edita_despl_rotulos, pil_cargcim_edita_despl_rotulos);
    EXPECT_EQ(t->fncPilares->pil_cargcim_cargas_a_cimentacion, pil_cargcim_cargas_a_cimentacion);
    EXPECT_EQ(t->fncPilares->pil_lee_porticos_reales, pil_lee_porticos_reales);
    EXPECT_EQ(t->fncMediciones->medv_diametro, medv_diametro);
    EXPECT_EQ(t->fncMediciones->medv_existen_aceros_obra, medv_existen_aceros_obra);
    EXPECT_EQ(t->fncMediciones->medv_existen_aceros_sin_obra, nullptr);
    EXPECT_EQ(t->fncPunzo, nullptr);
    EXPECT_EQ(t->fncEnvolventes, nullptr);
    fncplano_libera(t);
    prueba_omite(1);
    EXPECT_EQ(dibcp_crea_fnc_planos(NULL, NULL, NULL, NULL, NULL, NULL), nullptr);
}

// The floor routine of the test: a rectangle of 4 x 3 m per group at 1:50
// into the plot file of the drawing's name, none for group 2; it notes the
// floor and the loads switch it saw.
struct Llamada {
    std::string nombre;
    int grupo, planta, cargas, hipotesis;
};
std::vector<Llamada> s_llamadas;

int16_t planta_de_prueba(const char *nombre, obra_t *obra, int16_t g, int16_t p, defplano_planta_t *def, double div,
                         int16_t, int16_t, BYTE h)
{
    s_llamadas.push_back({nombre, g, p, def->ot_cargas, h});
    if (g == 2 || h == 7) return 1;   // drawn nothing
    char ruta[VELK_MAX_PATH];
    pil_nombre_fichero_fpl(NULL, NULL, nombre, obra, ruta);
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta);
    if (s == NULL) return 0;
    vplan_define_capa(s, 1, "Pilares", 1, 7, 0, 0);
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

// Groups 0 to 2 of a job of groups of 1 and 3 floors: the foundation with
// floor 0 and multiplicity 1, group 1 at floor 1, group 2 (nothing drawn)
// an empty family with its box; loads off during the call and back after.
TEST_F(TablaPrincipal, PlantasDeUnPlanoEnLaListaDeComposicion)
{
    s_llamadas.clear();
    std::filesystem::create_directories(unidad.en("OBRAS/CASA.TMP"));
    defplano_planta_t def = {};
    def.nombre = cad_duplica("Completo");
    def.ot_cargas = 1;
    const int16_t porGrupo[] = {1, 3};
    char cim[] = "Cimentacion", g1[] = "Planta baja", g2[] = "Tipo";
    char *grupos[] = {g1, g2};
    char *plantas[] = {cim};
    FILE *lista = fopen(unidad.en("lista.txt").c_str(), "wb");
    ASSERT_NE(lista, nullptr);
    pln_plano_planta(NULL, NULL, &obra, 2, 4, porGrupo, 1, lista, 0, -1, -1, &def, grupos, plantas, 50, 0, 0, 0, 1,
                     NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, 0, planta_de_prueba);
    fclose(lista);
    ASSERT_EQ(s_llamadas.size(), 3u);
    EXPECT_EQ(s_llamadas[0].nombre, "PL01GR00");
    EXPECT_EQ(s_llamadas[0].planta, 0);
    EXPECT_EQ(s_llamadas[1].nombre, "PL01GR01");
    EXPECT_EQ(s_llamadas[1].planta, 1);
    EXPECT_EQ(s_llamadas[2].planta, 2);
    for (const Llamada &l : s_llamadas) EXPECT_EQ(l.cargas, 0) << l.nombre;
    EXPECT_EQ(def.ot_cargas, 1);
    // one box for the group without drawing, naming it
    const std::vector<std::string> c = cajas();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0], "Sin dibujo: Completo grupo 2 (Tipo)");

    const std::vector<std::string> l = lineas_de(UnidadPrueba::lee(unidad.en("lista.txt")));
    // family of group 0: one drawing of one part, multiplicity 1, the outline
    // of the rectangle (cm: 8 x 6 at 1:50), its title and path
    std::vector<size_t> familias;
    for (size_t i = 0; i < l.size(); i++)
        if (l[i].rfind("Completo Gr.", 0) == 0 && l[i].find("Cr.") == std::string::npos) familias.push_back(i);
    ASSERT_EQ(familias.size(), 2u) << UnidadPrueba::lee(unidad.en("lista.txt"));
    EXPECT_EQ(l[familias[0]], "Completo Gr.0");
    EXPECT_EQ(l[familias[0] - 1], "1");   // parts
    EXPECT_EQ(l[familias[0] + 2], "1");   // multiplicity
    EXPECT_EQ(l[familias[1]], "Completo Gr.1");
    EXPECT_EQ(l[familias[1] + 2], "1");   // group 1 has one floor
    int rutas = 0;
    for (size_t i = 0; i < l.size(); i++)
        if (l[i].find("CASA.TMP") != std::string::npos) {
            rutas++;
            EXPECT_EQ(l[i - 1].find("Cr.0") != std::string::npos, true) << l[i - 1];
        }
    EXPECT_EQ(rutas, 2);
    // three families: the empty one of group 2 is its family line of 0 drawings
    int vacias = 0;
    for (size_t i = 0; i + 1 < l.size(); i++)
        if (l[i].rfind("0,", 0) == 0) vacias++;
    EXPECT_EQ(vacias, 1) << UnidadPrueba::lee(unidad.en("lista.txt"));
    cad_libera(def.nombre);
}

// The load hypotheses of the test job's groups: 2 and 5 in group 1, none in
// group 2, 1 and 7 in group 3 (hypothesis 7 draws nothing).
int32_t hipotesis_de_prueba(obra_t *, int16_t g, const defplano_planta_t *, BYTE *h, int32_t max)
{
    const std::vector<std::vector<BYTE>> por_grupo = {{}, {2, 5}, {}, {1, 7}};
    int32_t n = 0;
    for (BYTE x : por_grupo.at((size_t)g))
        if (n < max) h[n++] = x;
    return n;
}

// A load plan of groups 1 to 3: one drawing a hypothesis, named by its
// index ("PL010100", "PL010101"), loads on during each call and the type's
// setting back after; group 2 without loads an empty family with its box;
// group 3's second drawing without data is said and its family announces
// the one drawing it holds.
TEST_F(TablaPrincipal, PlanoDeCargasConUnDibujoPorHipotesis)
{
    s_llamadas.clear();
    std::filesystem::create_directories(unidad.en("OBRAS/CASA.TMP"));
    defplano_planta_t def = {};
    def.nombre = cad_duplica("Cargas");
    def.ot_cargas = 0;
    const int16_t porGrupo[] = {1, 3, 2};
    char g1[] = "Baja", g2[] = "Tipo", g3[] = "Cubierta";
    char *grupos[] = {g1, g2, g3};
    FILE *lista = fopen(unidad.en("lista.txt").c_str(), "wb");
    ASSERT_NE(lista, nullptr);
    plplanta_registra_hipotesis(hipotesis_de_prueba);
    pln_plano_planta(NULL, NULL, &obra, 3, 6, porGrupo, 1, lista, 0, 1, 3, &def, grupos, NULL, 50, 0, 0, 0, 1, NULL,
                     NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, 1, planta_de_prueba);
    plplanta_registra_hipotesis(NULL);
    fclose(lista);
    ASSERT_EQ(s_llamadas.size(), 4u);
    const struct {
        const char *nombre;
        int grupo, planta, hipotesis;
    } esperadas[] = {{"PL010100", 1, 1, 2}, {"PL010101", 1, 1, 5}, {"PL010300", 3, 5, 1}, {"PL010301", 3, 5, 7}};
    for (size_t i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s_llamadas[i].nombre, esperadas[i].nombre);
        EXPECT_EQ(s_llamadas[i].grupo, esperadas[i].grupo);
        EXPECT_EQ(s_llamadas[i].planta, esperadas[i].planta);   // group 3 starts at floor 1 + 1 + 3
        EXPECT_EQ(s_llamadas[i].hipotesis, esperadas[i].hipotesis);
        EXPECT_EQ(s_llamadas[i].cargas, 1);
    }
    EXPECT_EQ(def.ot_cargas, 0);
    EXPECT_EQ(cajas(), (std::vector<std::string>{"Sin dibujo: Cargas grupo 2 (Tipo)",
                                                 "Sin dibujo: Cargas grupo 3 (Cubierta)"}));

    const std::vector<std::string> l = lineas_de(UnidadPrueba::lee(unidad.en("lista.txt")));
    std::vector<std::string> familias, partes, rutas;
    for (size_t i = 0; i < l.size(); i++) {
        if (l[i].find("CASA.TMP") != std::string::npos) {
            rutas.push_back(l[i].substr(l[i].find_last_of("/\\") + 1));
            partes.push_back(l[i - 1]);
        }
        if (l[i].size() >= 2 && isdigit((unsigned char)l[i][0]) && l[i][1] == ',') familias.push_back(l[i].substr(0, 2));
    }
    EXPECT_EQ(familias, (std::vector<std::string>{"2,", "0,", "1,"})) << UnidadPrueba::lee(unidad.en("lista.txt"));
    EXPECT_EQ(partes, (std::vector<std::string>{"Cargas Gr.1 Cr.0", "Cargas Gr.1 Cr.1", "Cargas Gr.3 Cr.0"}));
    EXPECT_EQ(rutas, (std::vector<std::string>{"PL010100.FPL", "PL010101.FPL", "PL010300.FPL"}));
    // group 1's two drawings and group 3's one, each of one part; group 3 has two floors
    EXPECT_EQ(std::count(l.begin(), l.end(), "Cargas Gr.1"), 2);
    const auto t = std::find(l.begin(), l.end(), "Cargas Gr.3");
    ASSERT_NE(t, l.end());
    EXPECT_EQ(*(t - 1), "1");
    EXPECT_EQ(*(t + 2), "2");
    cad_libera(def.nombre);
}

// A range past the job's groups is refused and nothing is written.
TEST_F(TablaPrincipal, RangoFueraDeLaObraNoEscribeNada)
{
    s_llamadas.clear();
    defplano_planta_t def = {};
    const int16_t porGrupo[] = {1, 3};
    FILE *lista = fopen(unidad.en("lista.txt").c_str(), "wb");
    ASSERT_NE(lista, nullptr);
    prueba_omite(1);
    pln_plano_planta(NULL, NULL, &obra, 2, 4, porGrupo, 1, lista, 0, 1, 3, &def, NULL, NULL, 50, 0, 0, 0, 1, NULL,
                     NULL, NULL, NULL, NULL, NULL, 0, 1, NULL, 0, planta_de_prueba);
    fclose(lista);
    EXPECT_TRUE(s_llamadas.empty());
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("lista.txt")), "");
}

}   // namespace

namespace {

// The floor sheets with con_cuadro: the job's floors' steels 0 and 2 of
// three (steel 1 unused between them) and its two concretes.
class PlantasConLeyenda : public PruebaCatalogo {
protected:
    PlantasConLeyenda()
        : PruebaCatalogo(2400, {{311, "Sin dibujo: %s grupo %d (%s)"},
                                {274, "Hormig\xA2n"},
                                {275, "Acero"},
                                {127, "Escala"},
                                {2326, "Hormig\xA2n de forjados"},
                                {2327, "Hormig\xA2n de cimentaci\xA2n"}})
    {
    }
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        escribe_fuentes_simples(unidad);
        std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
        std::filesystem::create_directories(unidad.en("OBRAS/CASA.TMP"));
        guardado_ = DatMater;
        const char *nombres[3] = {"B 400 S", "B 500 S", "B 500 SD"};
        for (int i = 0; i < 3; i++) {
            acero_[i] = {};
            acero_[i].nombre = (char *)nombres[i];
        }
        DatMater.numAceros = 3;
        DatMater.acero = acero_;
        obra.nombre = cad_duplica("/OBRAS/CASA.Q8E");
        obra.con_estructura = CIERTO;
        obra.horm_forjados.nombre = (char *)"HA-25";
        obra.horm_forjados_cimentacion.nombre = (char *)"HA-30";
        for (material_t *m : {&obra.acero_inf_losas, &obra.acero_sup_losas, &obra.acero_punzonamiento,
                              &obra.acero_inf_losas_cimentacion, &obra.acero_sup_losas_cimentacion,
                              &obra.acero_punzonamiento_cimentacion, &obra.acero_inf_forjados})
            m->indice = 2;
        obra.acero_sup_forjados.indice = 0;
    }
    void TearDown() override
    {
        cad_libera(obra.nombre);
        DatMater = guardado_;
        PruebaCatalogo::TearDown();
    }
    obra_t obra = {};
    datmater_t guardado_;
    acero_t acero_[3];
};

// Group 1 of a plan with con_cuadro: two parts, the legend first (its
// rectangle, "Tit. Completo Gr.1", its plot file beside the floor's), then
// the floor; the legend names the group, the type, both concretes, every
// steel by name in index order ("B 400 S, B 500 SD", not a range) and the
// scale; the run's list of plot files gets the legend's.
TEST_F(PlantasConLeyenda, LaLeyendaPrecedeALaPlanta)
{
    s_llamadas.clear();
    defplano_planta_t def = {};
    def.nombre = cad_duplica("Completo");
    const int16_t porGrupo[] = {1, 3};
    char g1[] = "Planta baja  ", g2[] = "Tipo";
    char *grupos[] = {g1, g2};
    array_t *fpls = arr_Crear(0, elem_CADENA, 0);
    FILE *lista = fopen(unidad.en("lista.txt").c_str(), "wb");
    ASSERT_NE(lista, nullptr);
    pln_plano_planta(NULL, NULL, &obra, 2, 4, porGrupo, 1, lista, 0, 1, 1, &def, grupos, NULL, 50, 0, 0, 0, 1, NULL,
                     NULL, NULL, NULL, NULL, NULL, 1, 0, fpls, 0, planta_de_prueba);
    fclose(lista);
    const std::vector<std::string> l = lineas_de(UnidadPrueba::lee(unidad.en("lista.txt")));
    const auto titulo = std::find(l.begin(), l.end(), "Completo Gr.1");
    ASSERT_NE(titulo, l.end());
    const size_t t = (size_t)(titulo - l.begin());
    EXPECT_EQ(l[t - 1], "2");   // legend and floor
    EXPECT_EQ(l[t + 2], "1");   // the legend's multiplicity
    EXPECT_EQ(l[t + 3], "0");
    EXPECT_EQ(l[t + 4], "4");
    EXPECT_EQ(l[t + 9], "Tit. Completo Gr.1");
    EXPECT_NE(l[t + 10].find("CASA.TMP"), std::string::npos);
    EXPECT_NE(l[t + 10].find("LPGR0101.FPL"), std::string::npos) << l[t + 10];
    EXPECT_EQ(l[t + 11], "0");
    EXPECT_EQ(l[t + 12], "1");   // the floor's part, one floor
    ASSERT_EQ(arr_GetNumElementos(fpls), 1u);
    const std::string ruta = arr_GetCADENA(fpls, 0);
    EXPECT_EQ(ruta, l[t + 10]);
    arr_Destruir(fpls);
    const prueba_fpl_t f = prueba_lee_fpl(ruta.c_str());
    std::vector<prueba_texto_fpl_t> x = f.textos;
    std::stable_sort(x.begin(), x.end(), [](const prueba_texto_fpl_t &a, const prueba_texto_fpl_t &b) { return a.y > b.y; });
    std::vector<std::string> textos;
    for (const auto &k : x) textos.push_back(k.texto);
    const std::vector<std::string> esperados = {"Planta baja", "Completo", "Hormig\xA2n de forjados: HA-25",
                                                "Hormig\xA2n de cimentaci\xA2n: HA-30", "Acero: B 400 S, B 500 SD",
                                                "Escala: 1:50"};
    EXPECT_EQ(textos, esperados);
    cad_libera(def.nombre);
}

}   // namespace

namespace {

// The floor sheets' steel quantity table: grades "B 400 S" and "B 500 S",
// one series of 8, 10, 12, 16, 20 and 25 mm whose areas give 0.00617 fi^2
// kg/m at 7.85; steel 0 is B 500 S, steel 1 B 400 S.
double kgm(double fi) { return 0.00617 * fi * fi; }

// The floor routine with its outputs: the test rectangle and, as the floor's
// measured bars, 4 bars of 3.50 m of diameter 2 (12 mm) and 6 of 4.80 m of
// diameter 3 (16 mm).
int16_t planta_con_barras(const char *nombre, obra_t *obra, int16_t g, int16_t p, defplano_planta_t *def, double div,
                          int16_t dxf, int16_t cos, BYTE h, const sp_salidas_hoja_t *s)
{
    const int16_t r = planta_de_prueba(nombre, obra, g, p, def, div, dxf, cos, h);
    if (s != NULL && s->numBarrasMedi != NULL && s->barrasMedi2 != NULL) {
        *s->numBarrasMedi = 2;
        *s->barrasMedi2 = static_cast<sp_barra_medicion_t *>(mem_malloc(2 * sizeof(sp_barra_medicion_t)));
        (*s->barrasMedi2)[0] = {2, 3.50, 4};
        (*s->barrasMedi2)[1] = {3, 4.80, 6};
    }
    return r;
}

class PlantasConTablaDeAcero : public PruebaCatalogo {
protected:
    PlantasConTablaDeAcero() : PruebaCatalogo(2400, {{311, "Sin dibujo: %s grupo %d (%s)"}}) {}
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        escribe_fuentes_simples(unidad);
        std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
        std::filesystem::create_directories(unidad.en("OBRAS/CASA.TMP"));
        guardado_ = DatMater;
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        const double fis[6] = {8, 10, 12, 16, 20, 25};
        for (int i = 0; i < 6; i++) {
            snprintf(nombres_[i], sizeof nombres_[i], "%.0f", fis[i]);
            diam_[i] = {nombres_[i], fis[i], kgm(fis[i]) / 7850.0, (uint16_t)i, 0, 0, nullptr};
            abs_[i] = {0, (uint16_t)i};
            dif500_[i] = 1;
            dif400_[i] = 0;
        }
        serie_ = {6, diam_};
        acero_[0] = {};
        acero_[0].indAceroDif = dif500_;
        acero_[0].nombre = (char *)"B 500 S";
        acero_[1] = {};
        acero_[1].indAceroDif = dif400_;
        acero_[1].nombre = (char *)"B 400 S";
        dif_[0] = acero_dif_t{};
        dif_[0].nombre = (char *)"B 400 S";
        dif_[1] = acero_dif_t{};
        dif_[1].nombre = (char *)"B 500 S";
        DatMater.numAceros = 2;
        DatMater.acero = acero_;
        DatMater.numSeries = 1;
        DatMater.serie = &serie_;
        DatMater.numAcerosDif = 2;
        DatMater.aceroDif = dif_;
        DatMater.numDiamsAbs = 6;
        DatMater.diamAbs = abs_;
        obra.nombre = cad_duplica("/OBRAS/CASA.Q8E");
        obra.con_estructura = CIERTO;
        plplanta_servicios_t sv = {};
        sv.con_salidas = planta_con_barras;
        plplanta_registra_servicios(&sv);
    }
    void TearDown() override
    {
        plplanta_registra_servicios(NULL);
        cad_libera(obra.nombre);
        DatMater = guardado_;
        Internacional.idioma = idioma_;
        PruebaCatalogo::TearDown();
    }
    std::vector<std::string> plano(int16_t con_resumen_medi)
    {
        s_llamadas.clear();
        defplano_planta_t def = {};
        def.nombre = cad_duplica("Completo");
        const int16_t porGrupo[] = {1, 3};
        char g1[] = "Baja", g2[] = "Tipo";
        char *grupos[] = {g1, g2};
        FILE *lista = fopen(unidad.en("lista.txt").c_str(), "wb");
        EXPECT_NE(lista, nullptr);
        pln_plano_planta(NULL, NULL, &obra, 2, 4, porGrupo, 3, lista, 0, 1, 1, &def, grupos, NULL, 50, 0,
                         con_resumen_medi, 0, 1, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, 0, planta_de_prueba);
        fclose(lista);
        cad_libera(def.nombre);
        return lineas_de(UnidadPrueba::lee(unidad.en("lista.txt")));
    }
    obra_t obra = {};
    datmater_t guardado_;
    decltype(Internacional.idioma) idioma_ = 0;
    diametro_t diam_[6];
    char nombres_[6][8];
    diam_abs_t abs_[6];
    serie_diametros_t serie_;
    uint16_t dif500_[6], dif400_[6];
    acero_t acero_[2];
    acero_dif_t dif_[2];
};

// Group 1 of plan 3 with the table: the drawing announces two parts, the
// floor then "Res. Med. Completo Gr.1" in RMGR0301 (multiplicity 1, its
// rectangle); the table of the bars in B 500 S with the floors' 10 %:
//   12 mm: 4 x 3.50 = 14.0 m, 14.0 x 0.88848 x 1.1 = 13.68 -> 14 kg
//   16 mm: 6 x 4.80 = 28.8 m, 28.8 x 1.57952 x 1.1 = 50.04 -> 50 kg, total 64.
// The group's slab kinds of two steels: the bars cannot be given a grade, so
// no table part (said); without the flag the slot routine draws as before.
TEST_F(PlantasConTablaDeAcero, TablaDeLasBarrasDeLaPlanta)
{
    std::vector<std::string> l = plano(1);
    const auto d = std::find(l.begin(), l.end(), "Completo Gr.1");
    ASSERT_NE(d, l.end()) << UnidadPrueba::lee(unidad.en("lista.txt"));
    EXPECT_EQ(*(d - 1), "2");
    const auto t = std::find(l.begin(), l.end(), "Res. Med. Completo Gr.1");
    ASSERT_NE(t, l.end()) << UnidadPrueba::lee(unidad.en("lista.txt"));
    EXPECT_GT(t - l.begin(), d - l.begin() + 5);   // after the floor's part
    EXPECT_EQ(*(t - 5), "4");
    EXPECT_EQ(*(t - 7), "1");   // the group's one floor
    ASSERT_NE((t + 1)->find("RMGR0301.FPL"), std::string::npos) << *(t + 1);
    EXPECT_EQ(*(t + 2), "0");
    std::string ruta = *(t + 1);
    const prueba_fpl_t f = prueba_lee_fpl(ruta.c_str());
    std::vector<std::string> textos;
    for (const auto &k : f.textos) textos.push_back(k.texto);
    for (const char *v : {"B 500 S", "12", "16", "14.0", "28.8", "Peso+10%", "14", "50", "64"})
        EXPECT_NE(std::find(textos.begin(), textos.end(), v), textos.end()) << v << ": " << ::testing::PrintToString(textos);
    EXPECT_EQ(std::find(textos.begin(), textos.end(), "B 400 S"), textos.end());

    obra.acero_sup_losas.indice = 1;
    std::vector<std::string> cajas = prueba_informes([&] { l = plano(1); });
    ASSERT_EQ(cajas.size(), 1u);   // the steels: the table left out
    EXPECT_NE(cajas[0].find("varios aceros"), std::string::npos) << cajas[0];
    EXPECT_EQ(std::find(l.begin(), l.end(), "Res. Med. Completo Gr.1"), l.end());
    EXPECT_EQ(*(std::find(l.begin(), l.end(), "Completo Gr.1") - 1), "1");

    obra.acero_sup_losas.indice = 0;
    l = plano(0);
    EXPECT_EQ(std::find(l.begin(), l.end(), "Res. Med. Completo Gr.1"), l.end());
    EXPECT_EQ(*(std::find(l.begin(), l.end(), "Completo Gr.1") - 1), "1");
}

}   // namespace

