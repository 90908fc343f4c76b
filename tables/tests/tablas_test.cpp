// The reinforcement tables: installed files of every kind and code, their
// text and job-file forms, the search for the first table, the comparison
// with the installed tables, the wall check and the slab options.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "datmater.h"
#include "plat_caja.h"
#include "prueba_informes.h"
#include "tabarmlo.h"
#include "tabfich.h"
#include "tablas.h"
#include "velkio.h"

namespace fs = std::filesystem;

namespace {

// A drive with the build's CONFIG folder (materials and installed tables)
// and slab options; the materials of code 1 read.
class Tablas : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::error_code ec;
        fs::path raiz = fs::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK";
        fs::create_directories(unidad.en("usr/VELK/CONFIG"), ec);
        fs::create_directories(unidad.en("usr/VELK/BRALDEN"), ec);
        fs::copy(raiz / "CONFIG", unidad.en("usr/VELK/CONFIG"),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        for (int n = 1; n <= 7; n++) {
            char nombre[32];
            snprintf(nombre, sizeof nombre, "OPCLOSAS.N%02d", n);
            fs::copy_file(raiz / "BRALDEN" / nombre, unidad.en(std::string("usr/VELK/BRALDEN/") + nombre),
                          fs::copy_options::overwrite_existing, ec);
        }
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        dmater_libera();
        lee_materiales(1);
    }
    void TearDown() override
    {
        dmater_libera();
        Internacional.idioma = idioma_;
        PruebaRegistro::TearDown();
    }
    void lee_materiales(int norma)
    {
        dmater_libera();
        dmater_lee_datmater(norma, 1);
        s = &DatMater.serie[0];
    }
    std::string config(const std::string &nombre) const { return unidad.en("usr/VELK/CONFIG/" + nombre); }
    static std::string lee_bytes(const std::string &ruta)
    {
        std::ifstream f(ruta, std::ios::binary);
        std::stringstream b;
        b << f.rdbuf();
        return b.str();
    }
    // Texts of the boxes shown since the start of the test.
    static std::string cajas()
    {
        std::string t;
        for (int i = 0; i < plat_caja_num_mostradas(); i++) t += std::string(plat_caja_mostrada(i)->texto) + "\n";
        return t;
    }
    // Writes a table with the job-file writer and reads it back.
    template <class G, class L>
    tabla_armado_t *ida_y_vuelta(G graba, L lee, std::string *bytes = nullptr)
    {
        const std::string ruta = unidad.en("job.bin");
        FILE *f = fopen(ruta.c_str(), "wb");
        graba(f);
        fclose(f);
        if (bytes != nullptr) *bytes = lee_bytes(ruta);
        f = lc_fopen("/job.bin", "rb", "tablas_test", __LINE__);
        tabla_armado_t *t = lee(f);
        lc_fclose(f);
        return t;
    }

    const serie_diametros_t *s = nullptr;

private:
    decltype(Internacional.idioma) idioma_ = 1;
};

TEST_F(Tablas, NombresDeFicheros)
{
    struct {
        int clase;
        char tipo;
        int op;
        uint16_t numero;
        int32_t norma;
        uint16_t serie, estr;
        const char *nombre;
    } casos[] = {
        {TABLA_ABACOS, 'S', 0, 0, 5, 0, 0, "/usr/VELK/CONFIG/ABAS0100.N05"},
        {TABLA_MONTAJE, 0, TAB_CIMENTACION, 2, 2, 1, 3, "/usr/VELK/CONFIG/CO020402.N02"},
        {TABLA_LOSAS, 'I', 0, 3, 1, 0, 0, "/usr/VELK/CONFIG/LOSI0103.N01"},
        {TABLA_LOSAS, 'S', TAB_CIMENTACION, 0, 1, 0, 0, "/usr/VELK/CONFIG/LOCS0100.N01"},
        {TABLA_VIGAS_SUP, 'S', TAB_CIMENTACION | TAB_RECTA, 7, 3, 1, 0, "/usr/VELK/CONFIG/CSSR0207.N03"},
        {TABLA_VIGAS_SUP, 'S', TAB_MONTAJE, 0, 1, 0, 0, "/usr/VELK/CONFIG/VSCP0100.N01"},
        {TABLA_MONTAJE, 0, TAB_PORTAESTRIBOS, 0, 1, 0, 0, "/usr/VELK/CONFIG/MP010100.N01"},
        {TABLA_PANTALLA, 'H', TAB_ESCALERAS, 1, 4, 0, 0, "/usr/VELK/CONFIG/ESCH0101.N04"},
        {TABLA_PILARES, 0, 0, 99, 7, 0, 1, "/usr/VELK/CONFIG/AP010299.N07"},
        {TABLA_VIGAS_PIEL, 0, TAB_CIMENTACION, 0, 1, 0, 0, "/usr/VELK/CONFIG/PIEC0100.N01"},
    };
    for (const auto &c : casos) {
        char *n = tabf_nombre_fichero(c.clase, c.tipo, c.op, c.numero, c.norma, c.serie, c.estr);
        EXPECT_STREQ(n, c.nombre);
        cad_libera(n);
    }
}

// Every table the job builds exists for every design code of the suite and
// reads without a report.
TEST_F(Tablas, LasTablasInstaladasSeLeenEnTodasLasNormas)
{
    for (int norma = 1; norma <= 7; norma++) {
        lee_materiales(norma);
        std::vector<tabla_armado_t *> t = {
            tabpil_crea(norma, 0, s, 0, s),
            tabpant_carga_primera(norma, 0, s, 'V', TABPANT_PANTALLAS),
            tabpant_carga_primera(norma, 0, s, 'H', TABPANT_PANTALLAS),
            tablosas_carga_primera_losas(norma, 0, s, 'I', FALSO),
            tablosas_carga_primera_losas(norma, 0, s, 'S', CIERTO),
            tablosas_carga_primera_reti(norma, 0, s, 'I'),
            tablosas_carga_primera_abacos(norma, 0, s, 'S'),
            tablosas_carga_primera_uni(norma, 0, s, 'S'),
            tablosas_carga_primera_punz(norma, 0, s, CIERTO),
            tablamon_carga_primera(norma, 0, s, 0, s, FALSO, FALSO, FALSO),
            tablamon_carga_primera(norma, 0, s, 0, s, CIERTO, CIERTO, FALSO),
            tablosas_carga_primera_vigas_inf(norma, 0, s, CIERTO),
            tablosas_carga_primera_vigas_sup(norma, 0, s, CIERTO, FALSO, FALSO),
            tablosas_carga_primera_vigas_sup(norma, 0, s, FALSO, CIERTO, CIERTO),
            tablosas_carga_primera_estribos(norma, 0, s, FALSO),
            tablosas_carga_primera_piel(norma, 0, s, FALSO),
        };
        for (size_t i = 0; i < t.size(); i++) {
            ASSERT_NE(t[i], nullptr) << "norma " << norma << " tabla " << i;
            EXPECT_EQ(t[i]->numTabla, 0);
        }
        EXPECT_FALSE(tabpant_comprueba_tabla(t[1], 0, CIERTO, FALSO, TABPANT_PANTALLAS)) << norma;
        for (tabla_armado_t *x : t) tab_libera(x);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0) << cajas();
    EXPECT_EQ(registro(), "");
}

TEST_F(Tablas, SinFicheroAvisaYNoHayTabla)
{
    fs::remove(config("AP010100.N01"));
    fs::remove(config("CO010100.N01"));
    EXPECT_EQ(tabpil_crea(1, 0, s, 0, s), nullptr);
    EXPECT_EQ(tablamon_carga_primera(1, 0, s, 0, s, FALSO, CIERTO, FALSO), nullptr);
    const std::string t = cajas();
    EXPECT_NE(t.find("No hay tablas de armado definidas para pilares"), std::string::npos) << t;
    EXPECT_NE(t.find("No hay tablas de armado definidas para montaje (cimentacion)"), std::string::npos) << t;
    EXPECT_EQ(plat_caja_num_mostradas(), 2);
}

TEST_F(Tablas, LaPrimeraQueExisteDaSuNumero)
{
    fs::rename(config("LOSI0100.N01"), config("LOSI0102.N01"));
    tabla_armado_t *t = tablosas_carga_primera_losas(1, 0, s, 'I', FALSO);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->numTabla, 2);
    tab_libera(t);
}

TEST_F(Tablas, FormaDeTextoDeLosas)
{
    UnidadPrueba::escribe(config("LOSI0100.N01"),
                          "Prueba\r\n2; Numero de diametros\r\n2\t;(10)\r\n3\r\n2; Numero de entradas\r\n"
                          "3 200, 0 0, 0, 10000\r\n2 150, 3 300, 250, 400\r\n");
    tabla_armado_t *t = tablosas_carga_primera_losas(1, 0, s, 'I', FALSO);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->numEntradas, 2);
    // sorted by steel per spacing: 10 at 150 mm before 12 at 200 mm
    EXPECT_EQ(t->lista.losas[0].base.indDiam, 2);
    EXPECT_EQ(t->lista.losas[1].base.cada, 200);
    EXPECT_EQ(t->lista.losas[1].ref.cada, 0);
    EXPECT_DOUBLE_EQ(t->lista.losas[1].cantoMax, 9.999);   // no upper limit
    EXPECT_DOUBLE_EQ(t->lista.losas[0].cantoMin, 0.25);
    tabf_guarda(t, 1, 1, s, NULL);
    EXPECT_EQ(lee_bytes(config("LOSI0101.N01")),
              "Prueba\r\n2; Numero de diametros\r\n2\t;(10)\r\n3\t;(12)\r\n2; Numero de entradas\r\n"
              "2 150, 3 300, 250, 400\r\n3 200, 0   0,   0, 9999\r\n");
    tabla_armado_t *u = tabf_carga(TABLA_LOSAS, 'I', 0, 1, 1, 0, s, 0, NULL);
    u->numTabla = t->numTabla;
    EXPECT_TRUE(tab_iguales(t, u));
    tab_libera(u);
    tab_libera(t);
}

TEST_F(Tablas, FormaDeTextoDeEstribosYPilares)
{
    tabla_armado_t *e = tablosas_carga_primera_estribos(1, 0, s, FALSO);
    ASSERT_NE(e, nullptr);
    e->lista.estr[0].separacion = 0.15;
    tabf_guarda(e, 5, 1, s, NULL);
    const std::string texto = lee_bytes(config("ESTR0105.N01"));
    EXPECT_NE(texto.find(" 15,    0, 999,   0, 999\r\n"), std::string::npos) << texto;
    tabla_armado_t *l = tabf_carga(TABLA_VIGAS_ESTR, 0, 0, 5, 1, 0, s, 0, NULL);
    EXPECT_DOUBLE_EQ(l->lista.estr[0].separacion, 0.15);
    tab_libera(l);
    tab_libera(e);

    // The installed column table reads and writes back as it stands.
    tabla_armado_t *p = tabpil_crea(1, 0, s, 0, s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pil.listaEstrR[1].disp_cercos.cerco[0].numBarras, 5);
    tabf_guarda(p, 0, 1, s, s);
    EXPECT_EQ(lee_bytes(config("AP010100.N01")),
              lee_bytes((fs::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/CONFIG/AP010100.N01").string()));
    tab_libera(p);
}

TEST_F(Tablas, PilaresSinEstribosTomanElPerimetroYSeReescriben)
{
    std::string texto = lee_bytes(config("AP010100.N01"));
    const std::string con = " 4,  0,  0,   25, 60, 25, 60,   1, 5 1 2 3 4 1";
    texto.replace(texto.find(con), con.size(), " 4,  0,  0,   25, 60, 25, 60,   0");
    UnidadPrueba::escribe(config("AP010100.N01"), texto);
    tabla_armado_t *p = tabpil_crea(1, 0, s, 0, s);
    ASSERT_NE(p, nullptr);
    const disp_cercos_t &d = p->pil.listaEstrR[0].disp_cercos;
    ASSERT_EQ(d.numCercos, 1);
    ASSERT_EQ(d.cerco[0].numBarras, 5);
    EXPECT_EQ(std::string((const char *)d.cerco[0].barra, 5), std::string("\1\2\3\4\1", 5));
    EXPECT_NE(lee_bytes(config("AP010100.N01")).find(con), std::string::npos) << "written back";
    EXPECT_EQ(plat_caja_num_mostradas(), 1);   // the default-tie warning
    tab_libera(p);
}

TEST_F(Tablas, EstribosQueSujetanTodasLasBarras)
{
    struct {
        uint8_t x, y;
        std::vector<std::vector<uint8_t>> cercos;
        bool bien;
    } casos[] = {
        {0, 2, {{1, 2, 4, 5, 1}}, true},   // corners 1, 2, 4, 5; 3 and 6 face bars
        {0, 2, {{3, 6}}, false},
        {2, 2, {{1, 3, 5, 7, 1}}, true},
        {2, 2, {{1, 3}, {5, 7}}, false},
        {2, 0, {{1, 3, 4, 6, 1}}, true},
    };
    for (const auto &c : casos) {
        tab_estr_pil_r_t e = {};
        e.numBarrasEsq = 4, e.numBarrasX = c.x, e.numBarrasY = c.y;
        e.disp_cercos.numCercos = (uint8_t)c.cercos.size();
        std::vector<tab_cerco_t> cs;
        for (auto &v : c.cercos) cs.push_back({(uint8_t)v.size(), const_cast<uint8_t *>(v.data())});
        e.disp_cercos.cerco = cs.data();
        EXPECT_EQ(tab_comprueba_estr_r(&e, NULL) != FALSO, c.bien) << int(c.x) << " " << int(c.y);
    }
}

// Golden bytes of the job sections: a flat-slab table, a missing table.
TEST_F(Tablas, CopiaDeLaObraEnBytes)
{
    UnidadPrueba::escribe(config("LOSS0100.N01"),
                          "Ab\r\n1; Numero de diametros\r\n2\r\n1; Numero de entradas\r\n2 200, 0 0, 450, 10000\r\n");
    tabla_armado_t *t = tablosas_carga_primera_losas(1, 0, s, 'S', FALSO);
    std::string bytes;
    tabla_armado_t *u = ida_y_vuelta([&](FILE *f) { tabla_graba_losas(f, t, s, 'S', 0); },
                                     [&](FILE *f) { return tabla_lee_losas(f, s, 'S', 0); }, &bytes);
    const std::string esperado("\0\0" "\2\0Ab" "\0\0" "\1\0" "\2\0" "\1\0"
                               "\xc8\0\2" "\0\0\0" "\xc2\1" "\x0f\x27", 24);
    EXPECT_EQ(bytes, esperado);
    ASSERT_NE(u, nullptr);
    u->diametros.serie = t->diametros.serie;
    EXPECT_TRUE(tab_iguales(t, u));
    tab_libera(u);
    tab_libera(t);

    tabla_armado_t *n = ida_y_vuelta([&](FILE *f) { tabla_graba_pilares(f, NULL, s, s); },
                                     [&](FILE *f) { return tabla_lee_pilares(f, s, s); }, &bytes);
    EXPECT_EQ(n, nullptr);
    EXPECT_EQ(bytes, std::string("\xfe\xff", 2));
}

// Every kind written into the job file reads back equal, and a size in
// hundredths or thousandths keeps its value.
TEST_F(Tablas, CopiaDeLaObraDeCadaClase)
{
    tabla_armado_t *p = tabpil_crea(1, 0, s, 0, s);
    p->pil.listaR[0].dimXMin = 0.45;
    tabla_armado_t *q = ida_y_vuelta([&](FILE *f) { tabla_graba_pilares(f, p, s, s); },
                                     [&](FILE *f) { return tabla_lee_pilares(f, s, s); });
    tabla_pon_series(q, 0, 0);
    tabla_ajusta_pilares(q, s, s);
    EXPECT_TRUE(tab_iguales(p, q));
    tab_libera(q);
    tab_libera(p);

    struct caso_t {
        tabla_armado_t *t;
        std::function<void(FILE *, const tabla_armado_t *)> graba;
        std::function<tabla_armado_t *(FILE *)> lee;
    };
    std::vector<caso_t> casos = {
        {tabpant_carga_primera(1, 0, s, 'H', TABPANT_PANTALLAS), [&](FILE *f, const tabla_armado_t *t) { tabla_graba_pantalla(f, t, s, 'H', 1); },
         [&](FILE *f) { return tabla_lee_pantalla(f, s, 'H', 1); }},
        {tablosas_carga_primera_reti(1, 0, s, 'I'), [&](FILE *f, const tabla_armado_t *t) { tabla_graba_reti(f, t, s, 'I', 0); },
         [&](FILE *f) { return tabla_lee_reti(f, s, 'I', 0); }},
        {tablosas_carga_primera_uni(1, 0, s, 'S'),
         [&](FILE *f, const tabla_armado_t *t) { tabla_graba_reti(f, t, s, 'S', 1); },
         [&](FILE *f) { return tabla_lee_reti(f, s, 'S', 1); }},
        {tablosas_carga_primera_abacos(1, 0, s, 'S'), [&](FILE *f, const tabla_armado_t *t) { tabla_graba_abacos(f, t, s, 'S'); },
         [&](FILE *f) { return tabla_lee_abacos(f, s, 'S'); }},
        {tablosas_carga_primera_punz(1, 0, s, FALSO), [&](FILE *f, const tabla_armado_t *t) { tabla_graba_diametros(f, t, s); },
         [&](FILE *f) { return tabla_lee_diametros(f, s); }},
        {tablosas_carga_primera_vigas_sup(1, 0, s, CIERTO, CIERTO, CIERTO),
         [&](FILE *f, const tabla_armado_t *t) { tabla_graba_vigas(f, t, s, 'S', 1, 1, CIERTO); },
         [&](FILE *f) { return tabla_lee_vigas(f, s, 'S', 1, 1, CIERTO); }},
        {tablosas_carga_primera_estribos(1, 0, s, FALSO),
         [&](FILE *f, const tabla_armado_t *t) { tabla_graba_estribos_vigas(f, t, s, FALSO); },
         [&](FILE *f) { return tabla_lee_estribos_vigas(f, s, FALSO); }},
        {tablamon_carga_primera(1, 0, s, 0, s, CIERTO, FALSO, FALSO),
         [&](FILE *f, const tabla_armado_t *t) { tabla_graba_montaje(f, t, s, s, CIERTO, FALSO); },
         [&](FILE *f) { return tabla_lee_montaje(f, s, s, CIERTO, FALSO); }},
    };
    for (size_t i = 0; i < casos.size(); i++) {
        caso_t &c = casos[i];
        ASSERT_NE(c.t, nullptr) << i;
        if (c.t->clase == TABLA_VIGAS_SUP) c.t->lista.vigas[0].anchoMax = 0.123456789;
        tabla_armado_t *r = ida_y_vuelta([&](FILE *f) { c.graba(f, c.t); }, c.lee);
        ASSERT_NE(r, nullptr) << i;
        tabla_pon_series(r, 0, 0);
        EXPECT_EQ(r->clase == TABLA_PUNZ ? TABLA_PUNZ : r->opciones, c.t->clase == TABLA_PUNZ ? TABLA_PUNZ : c.t->opciones) << i;
        EXPECT_TRUE(tab_iguales(c.t, r)) << i;
        tab_libera(r);
        tab_libera(c.t);
    }
}

TEST_F(Tablas, CopiasDanyadasSeRechazan)
{
    tabla_armado_t *p = tabpil_crea(1, 0, s, 0, s);
    std::string bueno;
    tabla_armado_t *q = ida_y_vuelta([&](FILE *f) { tabla_graba_pilares(f, p, s, s); },
                                     [&](FILE *f) { return tabla_lee_pilares(f, s, s); }, &bueno);
    tab_libera(q);
    tab_libera(p);
    const std::string ruta = unidad.en("job.bin");
    auto lee = [&](const std::string &b) {
        UnidadPrueba::escribe(ruta, b);
        FILE *f = lc_fopen("/job.bin", "rb", "tablas_test", __LINE__);
        tabla_lee_pilares(f, s, s);
    };
    for (size_t n = 1; n < bueno.size(); n += 3) EXPECT_EXIT(lee(bueno.substr(0, n)), testing::ExitedWithCode(4), "") << n;
    std::string enorme = bueno;
    enorme[0] = 200;   // a table number beyond 99
    EXPECT_EXIT(lee(enorme), testing::ExitedWithCode(4), "");
}

TEST_F(Tablas, FicheroDeTextoCortoSeRechaza)
{
    const std::string bueno = lee_bytes(config("VINF0100.N01"));
    for (size_t n : {bueno.size() / 3, bueno.size() / 2, bueno.size() - 8}) {
        UnidadPrueba::escribe(config("VINF0100.N01"), bueno.substr(0, n));
        EXPECT_EXIT(tablosas_carga_primera_vigas_inf(1, 0, s, FALSO), testing::ExitedWithCode(4), "") << n;
    }
    UnidadPrueba::escribe(config("VINF0100.N01"), "T\r\n1; Numero de diametros\r\n3\r\n60000; Numero de entradas\r\n");
    EXPECT_EXIT(tablosas_carga_primera_vigas_inf(1, 0, s, FALSO), testing::ExitedWithCode(4), "");
}

TEST_F(Tablas, ComparacionConLasInstaladas)
{
    setenv("VELKTEST", "1", 1);
    enum { IGUAL, SIN_NUMERO, TITULO, CASI, DISTINTA, SIN_FICHERO };
    struct {
        int cambio;
        bool cambia;
        uint16_t numero;   // afterwards
    } casos[] = {
        {IGUAL, false, 0},       {SIN_NUMERO, false, TAB_SIN_NUMERO}, {TITULO, true, TAB_SIN_NUMERO},
        {CASI, false, 0},        {DISTINTA, true, TAB_SIN_NUMERO},    {SIN_FICHERO, true, TAB_SIN_NUMERO},
    };
    for (const auto &c : casos) {
        tabla_armado_t *t = tablosas_carga_primera_vigas_inf(1, 0, s, FALSO);
        if (c.cambio == SIN_NUMERO) t->numTabla = TAB_SIN_NUMERO;
        if (c.cambio == TITULO) t->nombre[0] = 'X';
        if (c.cambio == CASI) t->lista.vigas[0].cantoMax += 1e-9;
        if (c.cambio == DISTINTA) t->lista.vigas[0].cantoMax += 1e-7;
        if (c.cambio == SIN_FICHERO) fs::rename(config("VINF0100.N01"), config("VINF0101.N01"));
        BOOL cambios = FALSO;
        tabla_armado_t *antes = t;
        tabcomp_vigas_pos(1, &t, s, "#599#", FALSO, &cambios);
        EXPECT_EQ(cambios != FALSO, c.cambia) << c.cambio;
        EXPECT_EQ(t, antes) << c.cambio;
        EXPECT_EQ(t->numTabla, c.numero) << c.cambio;
        tab_libera(t);
        if (c.cambio == SIN_FICHERO) fs::rename(config("VINF0101.N01"), config("VINF0100.N01"));
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0) << cajas();

    // A wall table of the job that fails the wall check takes the faultless
    // installed one without a question.
    tabla_armado_t *v = tabpant_carga_primera(1, 0, s, 'V', TABPANT_PANTALLAS);
    v->lista.losas[0].ref.cada = 150;   // with 200: neither divides the other
    ASSERT_TRUE(tabpant_comprueba_tabla(v, 0, CIERTO, FALSO, TABPANT_PANTALLAS));
    tabla_armado_t *antes = v;
    BOOL cambios = FALSO;
    tabcomp_pantalla(1, &v, s, 'V', 0, "#871#", &cambios);
    EXPECT_NE(v, antes);
    EXPECT_TRUE(cambios);
    EXPECT_EQ(v->numTabla, 0);
    EXPECT_FALSE(tabpant_comprueba_tabla(v, 0, CIERTO, FALSO, TABPANT_PANTALLAS));
    tab_libera(v);
    unsetenv("VELKTEST");
}

TEST_F(Tablas, ComprobacionDePantallas)
{
    tabla_armado_t *v = tabpant_carga_primera(1, 0, s, 'V', TABPANT_PANTALLAS);
    struct {
        uint16_t a, b;
        bool falla;
    } casos[] = {{150, 200, true}, {100, 200, false}, {200, 100, false}, {200, 200, false}, {0, 200, true}};
    for (const auto &c : casos) {
        v->lista.losas[0].base.cada = c.a;
        v->lista.losas[0].ref.cada = c.b;
        EXPECT_EQ(tabpant_comprueba_tabla(v, 0, FALSO, FALSO, TABPANT_PANTALLAS) != FALSO, c.falla) << c.a << " " << c.b;
    }
    v->lista.losas[0].base.cada = 100;
    v->lista.losas[0].base.indDiam = 0;   // 6 mm: not for walls in code 1
    EXPECT_TRUE(tabpant_comprueba_tabla(v, 0, CIERTO, FALSO, TABPANT_PANTALLAS));
    EXPECT_FALSE(tabpant_comprueba_tabla(v, 0, FALSO, FALSO, TABPANT_PANTALLAS));
    tab_libera(v);
}

TEST_F(Tablas, OrdenDeLasEntradas)
{
    tabla_armado_t *m = tablamon_carga_primera(1, 0, s, 0, s, FALSO, FALSO, FALSO);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->numEntradas, 2);
    // equal areas within 1e-11: ordered by diameter index, then bar count
    m->lista.mon[0] = {{2, 3}, 0.0, 0.4};
    m->lista.mon[1] = {{2, 2}, 0.5, 0.9};
    const double a2 = s->diam[2].area_m2;
    const_cast<serie_diametros_t *>(s)->diam[2].area_m2 = s->diam[3].area_m2 + 1e-12;
    tab_ordena(m, s);
    EXPECT_EQ(m->lista.mon[0].barras.indDiam, 2);
    const_cast<serie_diametros_t *>(s)->diam[2].area_m2 = a2;
    tab_libera(m);
}

TEST_F(Tablas, OpcionesDeLosas)
{
    tablaArm_t t;
    tabarmlo_inicializa(&t, 1);
    EXPECT_EQ(t.losasSup, nullptr);
    EXPECT_DOUBLE_EQ(t.longitud_maxima, 12.0);
    t.longitud_maxima = 9.5;
    t.disponer_patillas_constructivas = 1;
    t.recub_losas_cim[1] = 4.25;
    tabarmlo_graba_opciones(&t, 1);
    tablaArm_t u;
    tabarmlo_inicializa(&u, 1);
    EXPECT_DOUBLE_EQ(u.longitud_maxima, 9.5);
    EXPECT_EQ(u.disponer_patillas_constructivas, 1);
    EXPECT_DOUBLE_EQ(u.recub_losas_cim[1], 4.25);
    EXPECT_DOUBLE_EQ(u.punz_restantes.dim_canto, t.punz_restantes.dim_canto);

    // Shorter files take the defaults of what they lack.
    const std::string completo = lee_bytes(unidad.en("usr/VELK/BRALDEN/OPCLOSAS.N01"));
    auto corta = [&](int campos, int norma) {
        size_t p = 0;
        for (int i = 0; i <= campos; i++) p = completo.find('\n', p) + 1;
        char nombre[64];
        snprintf(nombre, sizeof nombre, "usr/VELK/BRALDEN/OPCLOSAS.N%02d", norma);
        UnidadPrueba::escribe(unidad.en(nombre), std::to_string(campos) + completo.substr(completo.find(';')).substr(0, p - completo.find(';')));
        tablaArm_t r;
        tabarmlo_inicializa(&r, norma);
        return r;
    };
    tablaArm_t r17 = corta(17, 2);
    EXPECT_EQ(r17.considerar_torsion, 1);
    EXPECT_DOUBLE_EQ(r17.pos_min[1], 0.6);
    EXPECT_EQ(r17.reducir_cuantia_mecanica_minima_nervios, 1);
    EXPECT_DOUBLE_EQ(r17.redondeo_longitud, 0.05);
    EXPECT_DOUBLE_EQ(r17.cuantia_geom_min_sup_cim, r17.cuantia_geom_min_inf);
    tablaArm_t r25 = corta(25, 6);
    EXPECT_DOUBLE_EQ(r25.recub_losas[0], 1.5);
    EXPECT_DOUBLE_EQ(r25.recub_reti[0], 2.5);
    EXPECT_DOUBLE_EQ(r25.recub_losas_cim[0], 5.0);
    EXPECT_EQ(r25.disponer_patillas_constructivas, 0);
    tablaArm_t r25b = corta(25, 5);
    EXPECT_DOUBLE_EQ(r25b.recub_losas_cim[1], 3.0);
    EXPECT_EQ(r25b.disponer_patillas_constructivas, 1);
    tablaArm_t r31 = corta(31, 2);
    EXPECT_DOUBLE_EQ(r31.cuantia_geom_min_traccion, 0.0);
    EXPECT_DOUBLE_EQ(r31.redondeo_longitud, 0.05);
    EXPECT_EQ(registro(), "");
}

}  // namespace
