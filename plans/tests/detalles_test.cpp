// Tests of the detail library: the root and its folders made with their
// default descriptions, a description rewritten; names that are not plain
// or do not fit refused with nothing made; a folder's table lines; the
// details of a plan loaded, counted and written into a composition list
// (all with the first drawing, the repeated ones after); the library
// composed: two families, the copies and tables present while the
// composition runs and deleted after it while another run's file stays; a
// DXF device leaves the block library's details out.
#include "biblio.h"
#include "velkdet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../output/tests/prueba_salidas.h"
#include "prueba_fpl.h"
#include "prueba_detalles.h"
#include "prueba_informes.h"
#include "tipopl.h"
#include "prueba_lista_dibujos.h"
#include "tpllista.h"
#include "velkdir.h"
#include "velkdir_lista.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_plano.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

// Shared ground for the tests below: the suite's folders on a temporary unit, the fonts, the
// message catalogue in language 1 and no composition registered. The folder DETAL001 is not made
// here, so each test creates it, through bib_directorio or by writing a detail.
class Detalles : public PruebaCatalogo {
protected:
    Detalles() : PruebaCatalogo(2400) {}
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        // The language is a global, so it is kept before being changed and given back in TearDown.
        // It must be set before the catalogue is selected below, because that call reads it.
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        prueba_escribe_catalogo_entorno(unidad, 2400);
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
        escribe_fuentes_simples(unidad);
        msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, static_cast<int16_t>(Internacional.idioma));
        det_registra_composicion(nullptr);
    }
    void TearDown() override
    {
        // The registered composition is global and outlives a test. The DXF test ends with
        // comprueba_lista still registered, and a failed ASSERT leaves a body early, so the reset
        // has to be here and not only in the tests.
        det_registra_composicion(nullptr);
        msg_selecciona_catalogo(NULL, static_cast<int16_t>(Internacional.idioma));
        Internacional.idioma = idioma_;
        PruebaCatalogo::TearDown();
    }
    std::filesystem::path raiz() const { return unidad.en("usr/VELK/PLANOS/DETAL001"); }
    // A detail: a w x h rectangle described by desc.
    static void detalle(const std::string &ruta, const std::string &desc, double w, double h)
    {
        // Makes the folders on the way to the file. Several tests write straight into MUROS or
        // DARIVUVU without having created either the folder or the root.
        vdir_crea_ruta(ruta.c_str(), FALSO);
        vplan_salida_t *s = vplan_crea_salida_fpl(ruta.c_str());
        // A failed ASSERT returns from this helper only; the calling test goes on without the
        // detail.
        ASSERT_NE(s, nullptr);
        char t[64];
        // Pads and cuts to exactly 50 characters: "Primero" becomes 7 letters and 43 spaces. That
        // is why a description that has been loaded is compared by its first letters and not
        // whole.
        snprintf(t, sizeof t, "%-50.50s", desc.c_str());
        vplan_graba_descripcion(s, t);
        vplan_define_capa(s, 1, "D", 1, 1, 0, 0);
        vplan_rectangulo(s, 0, 0, w, h);
        vplan_cierra_salida(s);
    }
    std::vector<std::string> temporal() const
    {
        std::vector<std::string> r;
        for (const auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK/TEMPORAL")))
            r.push_back(e.path().filename().string());
        // The directory iterator gives no fixed order, and the tests compare with literal lists.
        // Sorted, "7.fpl" comes before "DIBUJOS.LST".
        std::sort(r.begin(), r.end());
        return r;
    }
    int16_t idioma_ = 0;
};

TEST_F(Detalles, RaizYCarpetasConSusDescripciones)
{
    char b[VELK_MAX_PATH];
    ASSERT_TRUE(bib_directorio("", b, sizeof b, CIERTO));
    // The library answers with the suite's own path, while raiz() is the same folder on the host's
    // disk. Calls to std::filesystem need the second form, calls to the library the first.
    EXPECT_STREQ(b, "/usr/VELK/PLANOS/DETAL001");
    EXPECT_TRUE(std::filesystem::is_directory(raiz()));
    // The string returned belongs to the caller: each read is paired with cad_libera, even when
    // the text is empty.
    char *d = bib_lee_descripcion(b);
    EXPECT_STREQ(d, "msg189");
    cad_libera(d);
    std::filesystem::create_directories(raiz() / "MUROS");
    // The folder is already on disk but has no description; this call is what gives it the default
    // one. OTRA, further down, is made the same way without the call and reads back as an empty
    // text.
    ASSERT_TRUE(bib_directorio("/MUROS", b, sizeof b, CIERTO));
    EXPECT_STREQ(b, "/usr/VELK/PLANOS/DETAL001/MUROS");
    d = bib_lee_descripcion(b);
    EXPECT_STREQ(d, "msg188");
    cad_libera(d);
    // stored padded to 50
    const std::string f = UnidadPrueba::lee(raiz() / "MUROS" / "descrip.det");
    // One leading byte, 6 letters, 44 spaces and a closing zero make the 52 bytes compared. The
    // padding exists only in the file: the read above returned "msg188" without it.
    EXPECT_EQ(f.substr(0, 52), "\x05" + std::string("msg188") + std::string(44, ' ') + std::string(1, '\0'));
    // The text holds a byte outside ASCII, which must come back unchanged, and it is shorter than
    // the 50 characters stored, so no padding may show.
    ASSERT_TRUE(bib_graba_descripcion(b, "Muros de s\xA2tano"));
    d = bib_lee_descripcion(b);
    EXPECT_STREQ(d, "Muros de s\xA2tano");
    cad_libera(d);
    // a folder without its file: ""
    std::filesystem::create_directories(raiz() / "OTRA");
    d = bib_lee_descripcion("/usr/VELK/PLANOS/DETAL001/OTRA");
    EXPECT_STREQ(d, "");
    cad_libera(d);
}

TEST_F(Detalles, NombresQueNoSonPlanosOQueNoCabenSeRechazan)
{
    char b[VELK_MAX_PATH];
    // Each name breaks the plain form in its own way: a step to the parent at the start or at the
    // end, an empty component, a device name, a drive letter, and parent steps written with
    // backslashes.
    for (const char *nombre : {"/../X", "/A//B", "/CON", "X:/A", "/A/..", "/A\\..\\..\\B"}) {
        SCOPED_TRACE(nombre);
        std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(bib_directorio(nombre, b, sizeof b, CIERTO)); });
        EXPECT_EQ(cajas.size(), 1u);
        // A refusal also empties the caller's buffer, so a path left from an earlier call cannot
        // be used by mistake. det_ruta keeps the same rule.
        EXPECT_STREQ(b, "");
        char r[VELK_MAX_PATH];
        EXPECT_FALSE(det_ruta(nombre, r));
        EXPECT_STREQ(r, "");
    }
    // The root takes 25 characters, so with the name and the closing zero the path needs 44 bytes.
    // The root alone would fit in 30, which makes this a test of the whole path and not of the
    // root.
    char corto[30];   // the root and a name of 18: not cut
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(bib_directorio("/MUROSMUR/MUROSMUR", corto, sizeof corto, CIERTO)); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_STREQ(corto, "");
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/DETAL001/MUROSMUR")));
}

// The table of a folder two levels below the root: the root's description,
// one line a level with its dashes, and one line a detail.
TEST_F(Detalles, TablaDeUnaCarpeta)
{
    char b[VELK_MAX_PATH];
    ASSERT_TRUE(bib_directorio("", b, sizeof b, FALSO));
    bib_graba_descripcion(b, "Biblioteca");
    std::filesystem::create_directories(raiz() / "A" / "WALLS");
    EXPECT_FALSE(bib_graba_descripcion("/usr/VELK/PLANOS/DETAL001/WALLS", "x"));   // no such folder
    bib_graba_descripcion("/usr/VELK/PLANOS/DETAL001/A/WALLS", "Muros");
    detalle("/usr/VELK/PLANOS/DETAL001/A/WALLS/D01.fpl", "Junta", 0.1, 0.1);
    char *nombres[] = {const_cast<char *>("D01.fpl")};
    double ancho = 0, alto = 0;
    char ultimo[VELK_MAX_PATH];
    ASSERT_TRUE(det_tabla_directorio("/usr/VELK/PLANOS/DETAL001/A/WALLS", 1, nombres, "/usr/VELK/TEMPORAL/T.fpl",
                                     &ancho, &alto, ultimo));
    EXPECT_STREQ(ultimo, "WALLS");
    const prueba_fpl_t f = prueba_lee_fpl("/usr/VELK/TEMPORAL/T.fpl");
    std::vector<std::string> textos;
    for (const auto &t : f.textos) textos.push_back(t.texto);
    // A was made without a description, so its line has neither colon nor text. WALLS, two levels
    // down, gets two dashes, and the detail loses its extension.
    EXPECT_EQ(textos, (std::vector<std::string>{"Biblioteca", "-A", "--WALLS:Muros", "  *D01: Junta"}));
    EXPECT_GT(ancho, 0);
    EXPECT_GT(alto, 0);
    std::vector<std::string> cajas = prueba_informes([&] {
        EXPECT_FALSE(det_tabla_directorio("/usr/VELK/OTRA/A", 0, nullptr, "/usr/VELK/TEMPORAL/U.fpl", &ancho, &alto, ultimo));
    });
    EXPECT_EQ(cajas.size(), 1u);
}

TEST_F(Detalles, DetallesDeUnPlanoEnLaListaDeDibujos)
{
    detalle("/usr/VELK/PLANOS/DETAL001/D1.fpl", "Primero", 0.2, 0.1);
    detalle("/usr/VELK/PLANOS/DETAL001/MUROS/D2.fpl", "Segundo", 0.1, 0.1);
    // The number beside each name tells where the detail goes: zero for the first drawing only,
    // nonzero for every drawing. D1 and D2 therefore count 2 for the first sheet and 1 for a later
    // one.
    detalle_plano_t lista[] = {{const_cast<char *>("/D1.fpl"), 0},
                               {const_cast<char *>("/MUROS/D2.fpl"), 1},
                               {const_cast<char *>("/../FUERA.fpl"), 1},
                               {const_cast<char *>("/NOESTA.fpl"), 1}};
    det_detalles_t d = {};
    std::vector<std::string> cajas = prueba_informes([&] { det_carga_detalles(4, lista, &d); });
    EXPECT_EQ(cajas.size(), 2u);   // the name outside the library and the missing file
    ASSERT_EQ(d.numero, 2);
    EXPECT_STREQ(d.lista[0].nombre, "/D1.fpl");
    EXPECT_EQ(std::string(d.lista[0].descripcion).substr(0, 7), "Primero");
    // The outline is in whole units of 1/10000 of the drawing's: a width of 0.2 gives 2000.
    EXPECT_EQ(d.lista[0].contorno.xmax - d.lista[0].contorno.xmin, 2000);
    EXPECT_GE(d.lista[0].contorno.numVertices, 3);
    EXPECT_EQ(det_num_detalles(&d, CIERTO), 2);
    EXPECT_EQ(det_num_detalles(&d, FALSO), 1);
    // the plan's two sheets, a drawing each: its details are its parts
    FILE *f = tpl_abre_lista_en("/usr/VELK/TEMPORAL/L.LST", NULL, "PLANOS", 1, CIERTO);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(tpl_graba_famiarray(f, 1, NULL, 0, "Impresora"));
    ASSERT_TRUE(tpl_graba_familia(f, 2, NULL, NULL, NULL));
    BOOL primero = CIERTO;
    // The count written with the drawing must match the parts that det_graba_detalles writes next.
    // Both depend on primero, which that call clears, so the count has to be taken before it.
    ASSERT_TRUE(tpl_graba_dibujo(f, 0, det_num_detalles(&d, primero), "Hoja 1", FALSO));
    ASSERT_TRUE(det_graba_detalles(f, &d, &primero));
    EXPECT_FALSE(primero);
    ASSERT_TRUE(tpl_graba_dibujo(f, 0, det_num_detalles(&d, primero), "Hoja 2", FALSO));
    ASSERT_TRUE(det_graba_detalles(f, &d, &primero));
    ASSERT_TRUE(tpl_cierra_lista_dibujos(f));
    const std::string t = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/L.LST"));
    auto cuenta = [&](const std::string &s) {
        int n = 0;
        for (size_t p = t.find(s); p != std::string::npos; p = t.find(s, p + 1)) n++;
        return n;
    };
    EXPECT_EQ(cuenta("/usr/VELK/PLANOS/DETAL001/D1.fpl\r\n"), 1);
    EXPECT_EQ(cuenta("/usr/VELK/PLANOS/DETAL001/MUROS/D2.fpl\r\n"), 2);
    // Reading the list back checks that the counts announced agree with the parts that follow,
    // which the text searches above cannot show.
    const prueba_lista_dibujos_t l = prueba_lista_dibujos(t, 1);
    ASSERT_TRUE(l.ok) << l.error;
    const std::vector<pld_dibujo_t> &hojas = l.perifericos.at(0).familias.at(0).dibujos;
    ASSERT_EQ(hojas.size(), 2u);
    ASSERT_EQ(hojas[0].partes.size(), 2u);
    ASSERT_EQ(hojas[1].partes.size(), 1u);   // the later sheet: only the detail for every sheet
    EXPECT_EQ(hojas[1].partes[0].fichero, "/usr/VELK/PLANOS/DETAL001/MUROS/D2.fpl");
    EXPECT_EQ(hojas[0].partes[0].nombre.substr(0, 7), "Primero");   // the description names the part
    for (const pld_dibujo_t &h : hojas)
        for (const pld_parte_t &p : h.partes) {
            EXPECT_EQ(p.filas, 0);   // a detail brings no table data
            EXPECT_GE(p.contorno.size(), 3u);
        }
    det_libera_detalles(&d);
    EXPECT_EQ(d.lista, nullptr);
}

// A detail drawn as one straight line stays in the plan's details with an
// outline that can be placed: its length, and a sliver of height.
TEST_F(Detalles, UnDetalleDeUnaSolaLineaSeQueda)
{
    vdir_crea_ruta("/usr/VELK/PLANOS/DETAL001/L.fpl", FALSO);
    vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/PLANOS/DETAL001/L.fpl");
    ASSERT_NE(s, nullptr);
    char t[64];
    snprintf(t, sizeof t, "%-50.50s", "Junta");
    vplan_graba_descripcion(s, t);
    vplan_linea(s, 0, 0, 0.3, 0);
    vplan_cierra_salida(s);
    detalle_plano_t lista[] = {{const_cast<char *>("/L.fpl"), 1}};
    det_detalles_t d = {};
    std::vector<std::string> cajas = prueba_informes([&] { det_carga_detalles(1, lista, &d); });
    EXPECT_TRUE(cajas.empty()) << cajas.front();
    ASSERT_EQ(d.numero, 1);
    EXPECT_STREQ(d.lista[0].nombre, "/L.fpl");
    EXPECT_EQ(d.lista[0].contorno.xmax - d.lista[0].contorno.xmin, 3000);
    // A horizontal line has no height of its own; the outline is opened to 2 units, 0.0002 of the
    // drawing's, and has four vertices like a rectangle.
    EXPECT_EQ(d.lista[0].contorno.ymax - d.lista[0].contorno.ymin, 2);
    EXPECT_EQ(d.lista[0].contorno.numVertices, 4);
    det_libera_detalles(&d);
}

// What the composition finds while it runs: every plot file the list names.
std::vector<std::string> s_vistos;
// Registered as the composition, it runs while the copies and tables should still be on disk and
// notes which ones it finds. The list is cleared first, so it describes the latest run only.
BOOL comprueba_lista(const char *)
{
    s_vistos.clear();
    char sistema[VELK_MAX_PATH];
    for (const char *r : {"/usr/VELK/TEMPORAL/0.fpl", "/usr/VELK/TEMPORAL/1.fpl", "/usr/VELK/TEMPORAL/2.fpl",
                          "/usr/VELK/TEMPORAL/TBL0.fpl", "/usr/VELK/TEMPORAL/TBL1.fpl"}) {
        vdir_ruta_sistema(r, sistema);
        if (std::filesystem::exists(sistema)) s_vistos.push_back(r);
    }
    return CIERTO;
}

TEST_F(Detalles, LaBibliotecaCompuestaBorraSoloLoQueHizo)
{
    detalle("/usr/VELK/PLANOS/DETAL001/D1.fpl", "Primero", 0.2, 0.1);
    detalle("/usr/VELK/PLANOS/DETAL001/MUROS/D2.fpl", "Segundo", 0.1, 0.1);
    detalle("/usr/VELK/PLANOS/DETAL001/MUROS/D3.fpl", "Tercero", 0.1, 0.2);
    // Its name has the same form as the numbered copies, so a cleanup that deleted by pattern
    // instead of by what this run made would take it too.
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/7.fpl"), "de otra ejecucion");
    det_registra_composicion(comprueba_lista);
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_TRUE(det_compone_biblioteca(0, FALSO, 2)); });
    EXPECT_TRUE(cajas.empty());
    // Three copies, one a detail, and two tables, one for the root's family and one for that of
    // MUROS.
    EXPECT_EQ(s_vistos.size(), 5u);
    EXPECT_EQ(temporal(), (std::vector<std::string>{"7.fpl", "DIBUJOS.LST"}));
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/DETALLES")));
    const std::string t = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    EXPECT_EQ(t.substr(0, 13), "DETALLES\r\n1\r\n");
    const prueba_lista_dibujos_t l = prueba_lista_dibujos(t);
    ASSERT_TRUE(l.ok) << l.error;
    EXPECT_EQ(l.perifericos.at(0).familias.size(), 2u);
    EXPECT_NE(t.find("Lista de detalles\r\n0\r\n2\r\n"), std::string::npos);   // two families
    // The copies are numbered from 0 across both families, not anew in each: D3, the third detail,
    // goes with 2.fpl.
    EXPECT_NE(t.find("D3.fpl\r\n/usr/VELK/TEMPORAL/2.fpl\r\n"), std::string::npos);
    EXPECT_NE(t.find("MUROS\r\n/usr/VELK/TEMPORAL/TBL"), std::string::npos);
    // without the composition: said, and the files made deleted just the same
    det_registra_composicion(nullptr);
    cajas = prueba_informes([&] { EXPECT_TRUE(det_compone_biblioteca(0, FALSO, 1)); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(temporal(), (std::vector<std::string>{"7.fpl", "DIBUJOS.LST"}));
}

TEST_F(Detalles, DispositivoDxfDejaFueraLaBibliotecaDeBloques)
{
    detalle("/usr/VELK/PLANOS/DETAL001/DARIVUVU/B1.fpl", "Bloque", 0.1, 0.1);
    detalle("/usr/VELK/PLANOS/DETAL001/MUROS/D2.fpl", "Segundo", 0.1, 0.1);
    // With a composition registered, the single box expected below cannot be the one that reports
    // its absence.
    det_registra_composicion(comprueba_lista);
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_TRUE(det_compone_biblioteca(1, CIERTO, 1)); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("msg842"), std::string::npos);
    const std::string t = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    EXPECT_EQ(t.find("B1.fpl"), std::string::npos);
    EXPECT_NE(t.find("D2.fpl"), std::string::npos);
    EXPECT_EQ(temporal(), (std::vector<std::string>{"DIBUJOS.LST"}));
}

}   // namespace

namespace {

// The tests' library listed folder by folder, with the folders' descriptions.
TEST_F(Detalles, LaBibliotecaDePruebaPorCarpetas)
{
    prueba_escribe_biblioteca_detalles();
    char raiz[VELK_MAX_PATH];
    ASSERT_TRUE(bib_directorio("", raiz, sizeof raiz, FALSO));
    int32_t n = 0;
    vdir_lista_ficheros_t *listas = nullptr;
    vdir_lista_recursiva(raiz, "fpl", &n, &listas);
    std::map<std::string, std::pair<int, std::string>> carpetas;
    for (int32_t i = 0; i < n; i++) {
        char *d = bib_lee_descripcion(listas[i].directorio);
        std::string dir = listas[i].directorio;
        // Keyed by the last component of the path, whichever separator it uses. Two folders with
        // the same name at different levels would share one entry.
        carpetas[dir.substr(dir.find_last_of("/\\") + 1)] = {listas[i].numero, d != nullptr ? d : "<NULL>"};
        if (d != nullptr) cad_libera(d);
    }
    // Freed only after the loop, which reads the folder names from these lists; the map holds its
    // own copies.
    vdir_libera_listas(n, listas);
    EXPECT_EQ(carpetas, (std::map<std::string, std::pair<int, std::string>>{{"JUNTAS", {1, "Juntas"}},
                                                                            {"MUROS", {2, "Muros"}}}));
    // The root has no entry in the map compared above, so its description is read apart.
    char *d = bib_lee_descripcion(raiz);
    EXPECT_STREQ(d, "Biblioteca de prueba");
    cad_libera(d);
}

}   // namespace
