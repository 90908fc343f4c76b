// Series libraries: the stored form byte for byte, damaged libraries left
// out without ending the program, the current library by steel code and
// language, and the series a job receives.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "antperf.h"
#include "bibperf.h"
#include "datmater.h"
#include "defperf.h"
#include "plat_control.h"
#include "plat_ventana.h"
#include "prueba_bytes.h"
#include "prueba_informes.h"
#include "serperf.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "wedittxt.h"

namespace {

// A series of two flat bars and its stored form.
serie_t *pletinas(const char *nombre = "PL")
{
    serie_t *s = serperf_crea(nombre, "pletinas", DEFPERF_PLETINA_LAMINADA);
    array_t *f = arr_Crear(2, elem_BOOL, 0);
    for (auto [n, h] : {std::pair<const char *, double>{"PL100", 0.1}, {"PL120", 0.12}}) {
        array_t *d = arr_Crear(0, elem_DOUBLE, 0);
        arr_AnyadirDouble(d, h);
        arr_AnyadirDouble(d, 0.01);
        serperf_anyade_perfil(s, n, d, f);
        arr_Destruir(d);
    }
    arr_Destruir(f);
    return s;
}

std::string bytes_serie(const char *nombre = "PL")
{
    return u16(1) + cad(nombre) + cad("pletinas") + u16(1) + u16(9) + u16(26) + u16(6) + u32(2) + "\x01" + cad("PL100") +
           "\x01" + cad("PL120") + u32(4) + f64(0.1) + f64(0.01) + f64(0.12) + f64(0.01) + u32(4) + u16(0) + u16(0) +
           u16(0) + u16(0);
}

std::string bytes_biblioteca()
{
    return u16(1) + "\x01" + std::string(1, '\0') + cad("Base") + cad("Pletinas de prueba") + u32(1) + bytes_serie();
}

class Bibliotecas : public PruebaArranque {
protected:
    void SetUp() override
    {
        PruebaArranque::SetUp();
        unidad.quita("SESIONES");
        norma_ = DatMater.normaAceroLam;
        idioma_ = Internacional.idioma;
    }
    void TearDown() override
    {
        DatMater.normaAceroLam = norma_;
        Internacional.idioma = idioma_;
        PruebaArranque::TearDown();
    }
    // The file system's path of a path of the suite's drive.
    static std::string sistema(const char *ruta)
    {
        char b[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta, b);
        return b;
    }
    void escribe_biblioteca(const char *base, const std::string &bytes)
    {
        char *ruta = bibperf_ruta(base);
        vdir_crea_directorios_de_fichero(ruta);
        UnidadPrueba::escribe(sistema(ruta), bytes);
        cad_libera(ruta);
    }

private:
    int32_t norma_ = 0, idioma_ = 0;
};

TEST_F(Bibliotecas, UnaBibliotecaSeGrabaYSeLeeByteAByte)
{
    array_t *series = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(series, pletinas());
    biblioteca_t *b = bibperf_crea("Base", "Pletinas de prueba", series);
    ASSERT_TRUE(bibperf_graba(b, "base"));
    char *ruta = bibperf_ruta("base");
    const std::string escrito = UnidadPrueba::lee(sistema(ruta));
    EXPECT_EQ(escrito, bytes_biblioteca());
    char *temporal = vdir_cambia_extension(ruta, "TM$");
    EXPECT_FALSE(vdir_existe_fichero(temporal));   // no temporary left
    cad_libera(temporal);
    biblioteca_t *r = bibperf_lee("base");
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->solo_lectura);
    EXPECT_STREQ(r->nombre, "Base");
    ASSERT_TRUE(bibperf_graba(r, "base"));
    EXPECT_EQ(UnidadPrueba::lee(sistema(ruta)), escrito);   // write, read, write: the same bytes
    // a library without series writes a count of 0 and reads back empty
    biblioteca_t *v = bibperf_crea_vacia("Vacia", "");
    ASSERT_TRUE(bibperf_graba(v, "vacia"));
    biblioteca_t *rv = bibperf_lee("vacia");
    ASSERT_NE(rv, nullptr);
    EXPECT_EQ(arr_GetNumElementos(rv->series), 0u);
    for (biblioteca_t *x : {b, r, v, rv}) bibperf_libera(x);
    cad_libera(ruta);
    serperf_libera_series(&series);
}

// Every prefix and single-byte change of the header and counts: the library
// is left out with a notice, and the program goes on.
TEST_F(Bibliotecas, UnaBibliotecaDanyadaSeDejaFuera)
{
    const std::string bueno = bytes_biblioteca();
    for (size_t n = 0; n < bueno.size(); n++) {
        escribe_biblioteca("mala", bueno.substr(0, n));
        biblioteca_t *b = nullptr;
        const auto cajas = prueba_informes([&] { b = bibperf_lee("mala"); }, 0);
        EXPECT_EQ(b, nullptr) << n;
        EXPECT_EQ(cajas.size(), 1u) << n;
    }
    for (size_t i : {0u, 1u, 2u, 3u, 30u, 33u, 34u, 50u, 52u, 54u, 58u}) {   // versions, form, flag, counts, type, kind
        std::string malo = bueno;
        malo[i] = (char)(malo[i] + 2);
        escribe_biblioteca("mala", malo);
        biblioteca_t *b = nullptr;
        prueba_informes([&] { b = bibperf_lee("mala"); }, 0);
        EXPECT_EQ(b, nullptr) << i;
        bibperf_libera(b);
    }
    escribe_biblioteca("mala", bueno + "x");   // trailing bytes
    biblioteca_t *b = nullptr;
    prueba_informes([&] { b = bibperf_lee("mala"); }, 0);
    EXPECT_EQ(b, nullptr);
    // the other libraries stay usable, and the list is sorted without regard to case
    escribe_biblioteca("Zeta", bueno);
    escribe_biblioteca("alfa", bueno);
    array_t *nombres = bibperf_nombres_bibliotecas();
    ASSERT_EQ(arr_GetNumElementos(nombres), 3u);
    EXPECT_TRUE(cad_cadenas_iguales_may_o_min(arr_GetCADENA(nombres, 0), "alfa"));
    EXPECT_TRUE(cad_cadenas_iguales_may_o_min(arr_GetCADENA(nombres, 1), "mala"));
    EXPECT_TRUE(cad_cadenas_iguales_may_o_min(arr_GetCADENA(nombres, 2), "Zeta"));
    arr_Destruir(nombres);
    biblioteca_t *z = bibperf_lee("zeta");
    ASSERT_NE(z, nullptr);
    bibperf_libera(z);
}

TEST_F(Bibliotecas, LaBibliotecaActualPorNormaEIdioma)
{
    DatMater.normaAceroLam = 2;
    Internacional.idioma = 8;
    escribe_biblioteca("ahmsa", bytes_biblioteca());
    char *n = bibperf_biblioteca_actual();
    ASSERT_NE(n, nullptr);
    EXPECT_STREQ(n, "ahmsa");
    cad_libera(n);
    Internacional.idioma = 1;   // "lrfd1mks", which is not there
    EXPECT_EQ(bibperf_biblioteca_actual(), nullptr);
    // biblio.def wins over the steel code, and may store none
    bibperf_graba_biblioteca_actual("ahmsa");
    n = bibperf_biblioteca_actual();
    EXPECT_STREQ(n, "ahmsa");
    cad_libera(n);
    bibperf_graba_biblioteca_actual(NULL);
    EXPECT_EQ(UnidadPrueba::lee(sistema(BIBPERF_BIBLIO_DEF)), u16(0) + std::string(1, '\0'));
    EXPECT_EQ(bibperf_biblioteca_actual(), nullptr);
}

TEST_F(Bibliotecas, LasSeriesDeUnaObraVienenDeLaBibliotecaActual)
{
    DatMater.normaAceroLam = 1;
    // no library at all: the job stays without series and the user is told once
    array_t *series = NULL;
    auto cajas = prueba_informes([&] { bibperf_series_obra(&series, NULL, NULL, NULL); }, 0);
    EXPECT_EQ(series, nullptr);
    EXPECT_EQ(cajas.size(), 1u);
    cajas = prueba_informes([&] { bibperf_series_obra(&series, NULL, NULL, NULL); }, 0);
    EXPECT_EQ(cajas.size(), 0u);

    // the default library of the code
    escribe_biblioteca("nbe_ea95", bytes_biblioteca());
    bibperf_series_obra(&series, NULL, NULL, NULL);
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(arr_GetNumElementos(series), 1u);
    EXPECT_STREQ(((serie_t *)arr_GetPuntero(series, 0))->nombre, "PL");

    // a job with series is left alone even when the current library changes
    escribe_biblioteca("otra", u16(1) + "\x01" + std::string(1, '\0') + cad("Otra") + cad("") + u32(1) +
                                   bytes_serie("OTRA"));
    bibperf_graba_biblioteca_actual("otra");
    array_t *antes = series;
    bibperf_series_obra(&series, NULL, NULL, NULL);
    EXPECT_EQ(series, antes);
    serperf_libera_series(&series);

    // with biblio.def, its library; with SESIONES set, the library by name as well
    bibperf_series_obra(&series, NULL, NULL, NULL);
    ASSERT_NE(series, nullptr);
    EXPECT_STREQ(((serie_t *)arr_GetPuntero(series, 0))->nombre, "OTRA");
    serperf_libera_series(&series);
    unidad.pon("SESIONES", "1");
    bibperf_series_obra(&series, NULL, NULL, NULL);
    ASSERT_NE(series, nullptr);
    EXPECT_STREQ(((serie_t *)arr_GetPuntero(series, 0))->nombre, "OTRA");
    serperf_libera_series(&series);

    // biblio.def storing none: no series
    unidad.quita("SESIONES");
    bibperf_graba_biblioteca_actual(NULL);
    bibperf_series_obra(&series, NULL, NULL, NULL);
    EXPECT_EQ(series, nullptr);
}

// What the progress window showed while the series loaded, seen from the
// conversion of old tables, which runs inside the load.
struct VistoAlCargar {
    std::string clase, titulo, linea;
    int ventanas = 0;
};
VistoAlCargar s_visto;

array_t *mira_progreso(void (*)(void))
{
    plat_hwnd_t w = plat_ventana_foco();
    char t[256] = "";
    s_visto.ventanas = plat_ventana_num_ventanas();
    if (w == NULL) return NULL;
    plat_ventana_clase(w, t, sizeof t);
    s_visto.clase = t;
    plat_ventana_texto(w, t, sizeof t);
    s_visto.titulo = t;
    plat_hwnd_t lista = plat_ventana_hija_por_id(w, WET_ID_INCIDENCIAS);
    const int columnas = lista != NULL ? plat_lista_num_columnas(lista) : 0;
    if (columnas > 0 && plat_lista_num_elementos(lista) > 0 && plat_lista_texto(lista, 0, columnas - 1, t, sizeof t) >= 0)
        s_visto.linea = t;
    return NULL;   // no old tables: the library is read
}

// The load shows a progress window with text 218 and the library's name
// while it runs (here while the old tables are looked at) and takes it away
// when the series are in; without a library the text stands alone.
TEST_F(Bibliotecas, UnaVentanaDeProgresoMientrasCarganLasSeries)
{
    DatMater.normaAceroLam = 1;
    const std::string cargando = msg_texto(PERFIL2_CATALOGO, 218);
    ASSERT_FALSE(cargando.empty());
    const int antes = plat_ventana_num_ventanas();
    bibperf_registra_conversion(mira_progreso);
    struct Vuelve {
        ~Vuelve() { bibperf_registra_conversion(antperf_conversion_biblioteca); }
    } vuelve;
    escribe_biblioteca("nbe_ea95", bytes_biblioteca());
    array_t *series = NULL;
    s_visto = {};
    bibperf_series_obra(&series, NULL, NULL, NULL);
    ASSERT_NE(series, nullptr);
    EXPECT_GT(s_visto.ventanas, antes);
    EXPECT_EQ(s_visto.clase, WET_CLASE);
    EXPECT_EQ(s_visto.titulo, cargando);
    EXPECT_EQ(s_visto.linea, cargando + " (nbe_ea95)...");
    EXPECT_EQ(plat_ventana_num_ventanas(), antes) << "the window stays after the load";
    serperf_libera_series(&series);

    char *ruta = bibperf_ruta("nbe_ea95");
    std::filesystem::remove(sistema(ruta));
    cad_libera(ruta);
    s_visto = {};
    prueba_informes([&] { bibperf_series_obra(&series, NULL, NULL, NULL); }, 0);
    EXPECT_EQ(series, nullptr);
    EXPECT_EQ(s_visto.linea, cargando + "...");
    EXPECT_EQ(plat_ventana_num_ventanas(), antes);
}

// Deleting or renaming the current library keeps biblio.def naming a file
// that exists, and the next job without series gets none or the renamed
// one; a biblio.def naming a library that is gone reads as none, with one
// notice, and never stops the program.
TEST_F(Bibliotecas, LaBibliotecaActualBorradaORenombrada)
{
    bibperf_reinicia_avisos();
    escribe_biblioteca("acero", bytes_biblioteca());
    escribe_biblioteca("otra", bytes_biblioteca());
    bibperf_graba_biblioteca_actual("acero");
    const std::string ninguna = u16(0) + std::string(1, '\0');
    // another library renamed or deleted: biblio.def untouched
    EXPECT_TRUE(bibperf_renombra("otra", "otra2"));
    bibperf_borra("otra2");
    EXPECT_EQ(UnidadPrueba::lee(sistema(BIBPERF_BIBLIO_DEF)), u16(0) + "\x01" + cad("acero"));
    // the current one renamed: biblio.def follows, and a job gets its series
    EXPECT_TRUE(bibperf_renombra("acero", "nueva"));
    EXPECT_EQ(UnidadPrueba::lee(sistema(BIBPERF_BIBLIO_DEF)), u16(0) + "\x01" + cad("nueva"));
    array_t *series = NULL;
    bibperf_series_obra(&series, NULL, NULL, NULL);
    ASSERT_NE(series, nullptr);
    EXPECT_STREQ(((serie_t *)arr_GetPuntero(series, 0))->nombre, "PL");
    serperf_libera_series(&series);
    // the current one deleted, its base name in other letters: biblio.def names none
    bibperf_borra("NUEVA");
    EXPECT_EQ(UnidadPrueba::lee(sistema(BIBPERF_BIBLIO_DEF)), ninguna);
    auto cajas = prueba_informes([&] { bibperf_series_obra(&series, NULL, NULL, NULL); }, 0);
    EXPECT_EQ(series, nullptr);
    EXPECT_EQ(cajas.size(), 0u);   // none chosen: nothing to say
    // a biblio.def left naming a missing library (written by an older
    // program): none, told once
    escribe_biblioteca("vieja", bytes_biblioteca());
    bibperf_graba_biblioteca_actual("vieja");
    char *ruta = bibperf_ruta("vieja");
    std::filesystem::remove(sistema(ruta));
    cad_libera(ruta);
    cajas = prueba_informes([&] { bibperf_series_obra(&series, NULL, NULL, NULL); }, 0);
    EXPECT_EQ(series, nullptr);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("vieja"), std::string::npos);
    cajas = prueba_informes([&] { bibperf_series_obra(&series, NULL, NULL, NULL); }, 0);
    EXPECT_EQ(cajas.size(), 0u);
    EXPECT_EQ(series, nullptr);
}

}  // namespace
