// Tests of the one-way floor types and of the job's list of used types:
// every file version read, the version-0 conversion on disk, the default
// type, the joist table and its lookups, the bounds of names, lines and
// counts; the list's versions, its group 5 case and its malformed lines.
#include "tipoforj.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "datmater.h"
#include "obra.h"
#include "obrapath.h"
#include "panyo.h"
#include "prueba_ficheros_obra.h"
#include "prueba_informes.h"
#include "velkfile.h"

namespace {

std::string fs_carpeta(const std::string &ruta) { return std::filesystem::path(ruta).parent_path().string(); }

class TipoForjado : public PruebaFicherosObra {
protected:
    void SetUp() override
    {
        PruebaFicherosObra::SetUp();
        tipo_norma_ = DatMater.tipo_norma;
        DatMater.tipo_norma = 1;
        vdefObra.normaHorm = 1;
    }
    void TearDown() override
    {
        tfo_cierra();
        tfo_libera_viguetas();
        tfo_asigna_peso_defecto(0.0f);
        DatMater.tipo_norma = tipo_norma_;
        PruebaFicherosObra::TearDown();
    }
    static std::string ruta(const char *fichero) { return prueba_sistema_libera(opath_fichero_dat(vdefObra.nombre, fichero)); }
    static void escribe(const char *nombre, const std::string &texto) { prueba_escribe_bytes(ruta((std::string(nombre) + ".TFO").c_str()), texto); }
    static std::string lee(const char *nombre) { return prueba_contenido(ruta((std::string(nombre) + ".TFO").c_str())); }

    struct tipo_t {
        BOOL bien = FALSO;
        double ancho = -1, entre = -1, alto = -1, volumen = -1;
        float mins[3] = {-1, -1, -1}, pps[3] = {-1, -1, -1};
        int capa = -1, v2 = -1;
        char titulo[TFO_TAM_TITULO] = "";
    };
    static tipo_t lee_tipo(const char *nombre, BOOL crear = FALSO)
    {
        tipo_t t;
        t.bien = tfo_lee_forjado(nombre, &t.ancho, &t.entre, &t.alto, t.mins, t.pps, &t.capa, &t.v2, t.titulo,
                                 &t.volumen, crear, FALSO);
        return t;
    }
    int tipo_norma_ = 0;
};

const char *const CUERPO = "1\r\n12\r\n70\r\n12\r\n24\r\n36\r\n";   // tipo, ancho, entre, mins
const char *const TABLA = "2\r\nT-1\r\n1000\r\n2000\r\n3000\r\nT-2\r\n1500\r\n3000\r\n4500\r\n";

TEST_F(TipoForjado, CadaVersionSeLee)
{
    struct caso {
        const char *que;
        std::string texto;
        const char *titulo;
        float pps;
        int v2;
        double volumen;
    } casos[] = {
        {"version 1", std::string("@\r\nUNO\r\n") + CUERPO + "0.31\r\n0.31\r\n0.31\r\n25\r\n5\r\n" + TABLA, "UNO", 0.31f, 0, 0},
        {"version 2", std::string("@2\r\nDOS\r\n") + CUERPO + "0.32\r\n0.32\r\n0.32\r\n25\r\n5\r\n7\r\n" + TABLA, "DOS", 0.32f, 7, 0},
        {"version 3", std::string("@3\r\nTRES\r\n0.095\r\n") + CUERPO + "0.33\r\n0.33\r\n0.33\r\n25\r\n5\r\n8\r\n" + TABLA,
         "TRES", 0.33f, 8, 0.095},
        {"lineas LF", std::string("@2\nLF\n1\n12\n70\n12\n24\n36\n0.34\n0.34\n0.34\n25\n5\n9\n") + "0\n", "LF", 0.34f, 9, 0},
    };
    for (const caso &k : casos) {
        SCOPED_TRACE(k.que);
        escribe("T", k.texto);
        const tipo_t t = lee_tipo("T");
        EXPECT_TRUE(t.bien);
        EXPECT_STREQ(t.titulo, k.titulo);
        EXPECT_DOUBLE_EQ(t.ancho, 0.12);
        EXPECT_DOUBLE_EQ(t.entre, 0.70);
        EXPECT_FLOAT_EQ(t.mins[0], 0.12f);
        EXPECT_FLOAT_EQ(t.mins[2], 0.36f);
        EXPECT_FLOAT_EQ(t.pps[1], k.pps);
        EXPECT_DOUBLE_EQ(t.alto, 0.25);
        EXPECT_EQ(t.capa, 5);
        EXPECT_EQ(t.v2, k.v2);
        EXPECT_DOUBLE_EQ(t.volumen, k.volumen);
        EXPECT_TRUE(tfo_lee_tabla_viguetas("T"));
        EXPECT_EQ(tfo_num_viguetas(), std::string(k.que) == "lineas LF" ? 0 : 2);
        if (tfo_num_viguetas() == 2) {
            EXPECT_STREQ(tfo_nombre_vigueta(1, -1), "T-2");
            EXPECT_EQ(tfo_capacidad_vigueta(1, 2), 4500);
        }
        tfo_cierra();
    }
}

// A version-0 file read once is version 1 on disk, with the default dead
// weights; reading it again gives the same values and leaves the file.
TEST_F(TipoForjado, Version0SeConvierteEnElDisco)
{
    escribe("CERO", std::string("CERO\r\n") + CUERPO + "25\r\n5\r\n" + TABLA);
    const tipo_t t1 = lee_tipo("CERO");
    EXPECT_TRUE(t1.bien);
    const std::string convertido = std::string("@\r\nCERO\r\n") + CUERPO + "0.25\r\n0.25\r\n0.25\r\n25\r\n5\r\n" + TABLA;
    EXPECT_EQ(lee("CERO"), convertido);
    const tipo_t t2 = lee_tipo("CERO");
    EXPECT_TRUE(t2.bien);
    EXPECT_STREQ(t2.titulo, "CERO");
    for (int i = 0; i < 3; i++) {
        EXPECT_FLOAT_EQ(t1.pps[i], 0.25f);
        EXPECT_FLOAT_EQ(t2.pps[i], t1.pps[i]);
        EXPECT_FLOAT_EQ(t2.mins[i], t1.mins[i]);
    }
    EXPECT_EQ(t2.ancho, t1.ancho);
    EXPECT_EQ(t2.alto, t1.alto);
    EXPECT_EQ(lee("CERO"), convertido);
    // With a default dead weight set, that one is written.
    tfo_asigna_peso_defecto(0.4f);
    escribe("CERO", std::string("CERO\r\n") + CUERPO + "25\r\n5\r\n");
    EXPECT_TRUE(lee_tipo("CERO").bien);
    EXPECT_EQ(lee("CERO"), std::string("@\r\nCERO\r\n") + CUERPO + "0.40\r\n0.40\r\n0.40\r\n25\r\n5\r\n");
}

// The floor reader's lookups: inside a reading pass a type is read from its
// file once; a file this module writes meanwhile (a version-0 conversion,
// a default type) is read again, and so is every type in the next pass.
TEST_F(TipoForjado, LecturasDelLectorDePlantas)
{
    auto lee_leido = [](const char *nombre) {
        tipo_t t;
        t.bien = tfo_lee_forjado_leido(nombre, &t.ancho, &t.entre, &t.alto, t.mins, t.pps, &t.capa);
        return t;
    };
    const std::string uno = std::string("@\r\nUNO\r\n") + CUERPO + "0.31\r\n0.31\r\n0.31\r\n25\r\n5\r\n";
    const std::string otro = std::string("@\r\nUNO\r\n1\r\n15\r\n80\r\n12\r\n24\r\n36\r\n") +
                             "0.42\r\n0.42\r\n0.42\r\n30\r\n5\r\n";
    escribe("UNO", uno);
    tfo_empieza_lecturas();
    const tipo_t a = lee_leido("UNO");
    ASSERT_TRUE(a.bien);
    EXPECT_DOUBLE_EQ(a.entre, 0.70);
    // The same values as the plain reading, and the file not read again
    // while the pass lasts.
    const tipo_t llano = lee_tipo("UNO");
    EXPECT_EQ(a.ancho, llano.ancho);
    EXPECT_EQ(a.alto, llano.alto);
    EXPECT_EQ(a.capa, llano.capa);
    for (int i = 0; i < 3; i++) EXPECT_FLOAT_EQ(a.pps[i], llano.pps[i]);
    escribe("UNO", otro);
    EXPECT_DOUBLE_EQ(lee_leido("UNO").entre, 0.70);
    // A missing type is no answer, and is asked again.
    EXPECT_FALSE(lee_leido("NINGUNO").bien);
    // A file written by the module meanwhile: read again.
    char *hecho = tfo_crea_defecto("OTRO", 12, 60, 25);
    ASSERT_NE(hecho, nullptr);
    cad_libera(hecho);
    const tipo_t b = lee_leido("UNO");
    EXPECT_DOUBLE_EQ(b.entre, 0.80);
    EXPECT_FLOAT_EQ(b.pps[0], 0.42f);
    tfo_termina_lecturas();
    // The next pass reads the file as it is then.
    escribe("UNO", uno);
    tfo_empieza_lecturas();
    EXPECT_DOUBLE_EQ(lee_leido("UNO").entre, 0.70);
    tfo_termina_lecturas();
    // Outside a pass every lookup reads the file.
    escribe("UNO", otro);
    EXPECT_DOUBLE_EQ(lee_leido("UNO").entre, 0.80);
}

TEST_F(TipoForjado, TipoPorDefecto)
{
    char *nombre = tfo_crea_defecto(NULL, 12, 70, 25);
    ASSERT_NE(nombre, nullptr);
    EXPECT_STREQ(nombre, "12070025");
    cad_libera(nombre);
    // titled by its name, never by the path of the file
    EXPECT_EQ(lee("12070025"), std::string("@2\r\n12070025") +
                                   ": TIPO NO DEFINIDO\r\n1\r\n12\r\n70\r\n12\r\n24\r\n36\r\n0.25\r\n0.25\r\n0.25\r\n25\r\n4\r\n"
                                   "0\r\n0\r\n");
    // A missing type read with crear is made from the values given.
    tfo_asigna_peso_defecto(0.0f);
    tipo_t t;
    t.ancho = 0.15, t.entre = 0.60, t.alto = 0.30;
    EXPECT_TRUE(tfo_lee_forjado("NUEVO", &t.ancho, &t.entre, &t.alto, t.mins, t.pps, &t.capa, NULL, NULL, NULL,
                                CIERTO, FALSO));
    EXPECT_FLOAT_EQ(t.pps[2], 0.30f);
    EXPECT_FLOAT_EQ(t.mins[1], 0.30f);
    EXPECT_EQ(t.capa, 4);
    const tipo_t l = lee_tipo("NUEVO");
    EXPECT_TRUE(l.bien);
    EXPECT_DOUBLE_EQ(l.entre, 0.60);
    EXPECT_DOUBLE_EQ(l.alto, 0.30);
    EXPECT_FALSE(lee_tipo("OTRO").bien);
    EXPECT_FALSE(std::filesystem::exists(ruta("OTRO.TFO")));
}

// The title handed out: as the file has it, except that a title beginning
// with a path (as earlier default types were written) loses its folders.
TEST_F(TipoForjado, ElTituloNuncaEsUnaRuta)
{
    const std::pair<const char *, const char *> casos[] = {
        {"Viguetas de 30", "Viguetas de 30"},
        {"\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.DAT\\T30: TIPO NO DEFINIDO", "T30: TIPO NO DEFINIDO"},
        {"/usr/VELK/T25: TIPO NO DEFINIDO", "T25: TIPO NO DEFINIDO"},
        {"C:\\VELK\\T20: TIPO NO DEFINIDO", "T20: TIPO NO DEFINIDO"},
        {"Canto 30: 12/70 cada 0.70", "Canto 30: 12/70 cada 0.70"},   // a slash after the name stays
        {"Viguetas 12/70", "Viguetas 12/70"},                           // and one in a plain title
    };
    for (auto [escrito, visto] : casos) {
        SCOPED_TRACE(escrito);
        escribe("TIT", std::string("@2\r\n") + escrito + "\r\n1\r\n12\r\n70\r\n12\r\n24\r\n36\r\n0.3\r\n0.3\r\n0.3\r\n30\r\n5\r\n0\r\n0\r\n");
        tipo_t t;
        char titulo[TFO_TAM_TITULO] = "";
        ASSERT_TRUE(tfo_lee_forjado("TIT", &t.ancho, &t.entre, &t.alto, t.mins, t.pps, &t.capa, NULL, titulo, NULL,
                                    FALSO, FALSO));
        EXPECT_STREQ(titulo, visto);
        tfo_cierra();
    }
}

TEST_F(TipoForjado, MomentoDeLaTablaSegunTipoYNorma)
{
    struct caso {
        int tipo, norma, tipoNorma, n;
        double m;
        int esperado;
    } casos[] = {
        {1, 1, 1, 0, 1000, 625}, {1, 5, 1, 0, 1000, 714}, {1, 6, 1, 0, 1000, 1000}, {1, 1, 2, 0, 1000, 1000},
        {2, 1, 1, 2, 1000, 1000}, {3, 1, 1, 1, 1000, 513}, {4, 1, 1, 1, 1000, 820}, {4, 5, 1, 2, 1000, 940},
    };
    for (const caso &k : casos) {
        SCOPED_TRACE(testing::Message() << "tipo " << k.tipo << " norma " << k.norma << " n " << k.n);
        escribe("M", "@\r\nM\r\n" + std::to_string(k.tipo) + "\r\n12\r\n70\r\n12\r\n24\r\n36\r\n0.3\r\n0.3\r\n0.3\r\n25\r\n5\r\n0\r\n");
        vdefObra.normaHorm = k.norma;
        DatMater.tipo_norma = k.tipoNorma;
        ASSERT_TRUE(tfo_lee_tabla_viguetas("M"));
        EXPECT_EQ(tfo_momento_tabla(k.m, k.n), k.esperado);
        tfo_cierra();
    }
}

TEST_F(TipoForjado, NombreDeViguetaPorMomento)
{
    escribe("V", "@\r\nV\r\n2\r\n12\r\n70\r\n12\r\n24\r\n36\r\n0.3\r\n0.3\r\n0.3\r\n25\r\n5\r\n"
                 "2\r\nA\r\n500\r\n900\r\n1300\r\nB\r\n700\r\n1500\r\n2200\r\n");
    ASSERT_TRUE(tfo_lee_tabla_viguetas("V"));
    EXPECT_STREQ(tfo_nombre_vigueta(0, 0), "A");
    EXPECT_STREQ(tfo_nombre_vigueta(600, 0), "B");
    EXPECT_STREQ(tfo_nombre_vigueta(1400, 2), "B");
    EXPECT_STREQ(tfo_nombre_vigueta(800, 0), "???");
    EXPECT_EQ(tfo_indice_vigueta(800, 0), 2);
    EXPECT_STREQ(tfo_nombre_vigueta(1, -1), "B");
    EXPECT_STREQ(tfo_nombre_vigueta(2, -1), "???");
    EXPECT_STREQ(tfo_nombre_vigueta(-1, 0), "");
    // The loaded table serves again without reading; another type replaces it.
    EXPECT_TRUE(tfo_lee_tabla_viguetas("V"));
    EXPECT_EQ(tfo_num_viguetas(), 2);
    EXPECT_FALSE(tfo_lee_tabla_viguetas("NOHAY"));
    EXPECT_EQ(tfo_num_viguetas(), -1);
}

// Capacities beyond 16 bits saturate; a count beyond the lines present
// reads what is there and answers false.
TEST_F(TipoForjado, TablaSaturadaYCuentaMasAllaDelFichero)
{
    escribe("S", "@\r\nS\r\n2\r\n12\r\n70\r\n12\r\n24\r\n36\r\n0.3\r\n0.3\r\n0.3\r\n25\r\n5\r\n"
                 "5\r\nGRANDE\r\n999995\r\n-999995\r\n32767\r\nCORTA\r\n1\r\n");
    EXPECT_FALSE(tfo_lee_tabla_viguetas("S"));
    ASSERT_EQ(tfo_num_viguetas(), 1);
    EXPECT_EQ(tfo_capacidad_vigueta(0, 0), 32767);
    EXPECT_EQ(tfo_capacidad_vigueta(0, 1), -32768);
    EXPECT_EQ(tfo_capacidad_vigueta(0, 2), 32767);
    EXPECT_STREQ(tfo_nombre_vigueta(30000, 0), "GRANDE");
    // A short record: the values up to the missing line, and false.
    escribe("S", "@2\r\nS\r\n1\r\n12\r\n70\r\n12\r\n24\r\n");
    const tipo_t t = lee_tipo("S");
    EXPECT_FALSE(t.bien);
    EXPECT_DOUBLE_EQ(t.entre, 0.70);
    EXPECT_FLOAT_EQ(t.mins[1], 0.24f);
    EXPECT_FLOAT_EQ(t.mins[2], -1.0f);
}

// Numbers beyond an int in a version-0 file saturate when it is rewritten
// (NaN gives 0), where they were cast out of range.
TEST_F(TipoForjado, NumerosEnormesSeSaturanAlConvertir)
{
    escribe("ENORME", "ENORME\r\n1\r\n99999999999999999999\r\n70\r\n1e300\r\n-1e300\r\nnan\r\n25\r\n"
                      "99999999999\r\n");
    const tipo_t t = lee_tipo("ENORME");
    EXPECT_TRUE(t.bien);
    EXPECT_EQ(t.capa, 2147483647);
    EXPECT_EQ(lee("ENORME"), "@\r\nENORME\r\n1\r\n2147483647\r\n70\r\n2147483647\r\n-2147483648\r\n0\r\n"
                             "0.25\r\n0.25\r\n0.25\r\n25\r\n2147483647\r\n");
}

// A title longer than its buffer is cut and the values after it stay in step.
TEST_F(TipoForjado, LineaLargaSeLeeEnteraYSeCorta)
{
    escribe("L", "@\r\n" + std::string(300, 'T') + "\r\n1\r\n12\r\n70\r\n12\r\n24\r\n36\r\n0.3\r\n0.3\r\n0.3\r\n25\r\n5\r\n");
    const tipo_t t = lee_tipo("L");
    EXPECT_TRUE(t.bien);
    EXPECT_EQ(std::string(t.titulo), std::string(80, 'T'));
    EXPECT_DOUBLE_EQ(t.ancho, 0.12);
    EXPECT_EQ(t.capa, 5);
}

TEST_F(TipoForjado, NombreDe13CaracteresEsFalso)
{
    BOOL bien = CIERTO;
    BOOL tabla = CIERTO;
    const std::vector<std::string> cajas = prueba_informes([&] {
        bien = lee_tipo("ABCDEFGHIJKLM").bien;
        tabla = tfo_lee_tabla_viguetas("ABCDEFGHIJKLMN");
    });
    EXPECT_FALSE(bien);
    EXPECT_FALSE(tabla);
    EXPECT_EQ(cajas.size(), 2u);
    escribe("ABCDEFGHIJKL", std::string("@\r\nDOCE\r\n") + CUERPO + "0.3\r\n0.3\r\n0.3\r\n25\r\n5\r\n");
    EXPECT_TRUE(lee_tipo("ABCDEFGHIJKL").bien);
}

TEST_F(TipoForjado, VersionNuevaEsFalso)
{
    escribe("N", std::string("@4\r\nN\r\n0.1\r\n") + CUERPO + "0.3\r\n0.3\r\n0.3\r\n25\r\n5\r\n0\r\n");
    BOOL bien = CIERTO;
    const std::vector<std::string> cajas = prueba_informes([&] { bien = lee_tipo("N").bien; });
    EXPECT_FALSE(bien);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], testing::HasSubstr("N"));
}

TEST_F(TipoForjado, VolumenEsElMayorRedondeadoArriba)
{
    escribe("G", std::string("@3\r\nG\r\n5.0004\r\n") + CUERPO + "0.3\r\n0.3\r\n0.3\r\n25\r\n5\r\n0\r\n");
    EXPECT_DOUBLE_EQ(tfo_volumen("G"), 5.001);
    escribe("G", std::string("@3\r\nG\r\n0\r\n") + CUERPO + "0.3\r\n0.3\r\n0.3\r\n25\r\n5\r\n0\r\n");
    const double minimo = pa_peso_propio_unidir(0.70, 0.25, 0.12, 0.05) / 2.5;
    EXPECT_GT(minimo, 0.0);
    EXPECT_DOUBLE_EQ(tfo_volumen("G"), std::ceil(minimo * 1000 - 0.05) / 1000);
    EXPECT_TRUE(tfo_nombres_iguales("A1", "A1"));
    EXPECT_FALSE(tfo_nombres_iguales("A1", "a1"));
}

/* ---------------------------------------------------------------- the list of used types */

class ListaTipos : public PruebaFicherosObra {
protected:
    static std::string ruta()
    {
        return prueba_sistema_libera(opath_fichero_obra_dat(vdefObra.nombre, ".LTF"));
    }
    static std::string grupos(std::initializer_list<int> g)
    {
        std::string d(220, '0');
        for (int x : g) d[(size_t)x] = '1';
        return d + "<";
    }
    struct Lista {
        lista_t *l = l_crear();
        std::vector<std::string> v;
        Lista(std::initializer_list<const char *> n) : v(n.begin(), n.end())
        {
            for (std::string &s : v) l_insertar_cola((void *)s.c_str(), l);
        }
        ~Lista() { l_destruir(l); }
    };
    static std::vector<std::string> nombres(lista_t *l)
    {
        std::vector<std::string> r;
        for (nodo_lista_t *n = l_primero(l); n; n = l_siguiente(n, l)) r.push_back((const char *)l_dato(n));
        return r;
    }
};

// Saving group 5 with A and B where A is in groups 2 and 5 and C in 5 only.
TEST_F(ListaTipos, Grupo5)
{
    prueba_escribe_bytes(ruta(), "2\r\n2\r\nA        " + grupos({2, 5}) + "\r\nC        " + grupos({5}) + "\r\n0\r\n");
    Lista u{"A", "B"}, c{};
    EXPECT_TRUE(ltf_actualiza(5, u.l, c.l));
    // Read from CR LF lines, written in line-feed lines.
    EXPECT_EQ(prueba_contenido(ruta()), "2\n2\nA        " + grupos({2, 5}) + "\nB        " + grupos({5}) + "\n0\n");
    EXPECT_EQ(nombres(u.l), (std::vector<std::string>{"A", "B"}));   // the caller's lists stay
}

TEST_F(ListaTipos, VersionesAntiguasSeReescribenComo2)
{
    struct caso {
        const char *que, *fichero;
        uint16_t grupo;
        std::vector<const char *> unidir, caseton;
        std::string esperado;
    } casos[] = {
        {"version 0", "0\n1\nA        4 0 0 1\n", 5, {}, {"D"},
         "2\n1\nA        " + grupos({3, 25}) + "\n1\nD        " + grupos({5}) + "\n"},
        {"version 1", "1\r\n1\r\nA        1 0 0 0\r\n1\r\nCAS1     0 2 0 0\r\n", 1, {}, {"CAS1"},
         "2\n0\n1\nCAS1     " + grupos({1, 10}) + "\n"},
        {"sin fichero", nullptr, 0, {"T1"}, {}, "2\n1\nT1       " + grupos({0}) + "\n0\n"},
    };
    for (const caso &k : casos) {
        SCOPED_TRACE(k.que);
        std::filesystem::remove(ruta());
        if (k.fichero) prueba_escribe_bytes(ruta(), k.fichero);
        lista_t *u = l_crear(), *c = l_crear();
        for (const char *s : k.unidir) l_insertar_cola((void *)s, u);
        for (const char *s : k.caseton) l_insertar_cola((void *)s, c);
        EXPECT_TRUE(ltf_actualiza(k.grupo, u, c));
        l_destruir(u);
        l_destruir(c);
        EXPECT_EQ(prueba_contenido(ruta()), k.esperado);
    }
}

TEST_F(ListaTipos, LineasMalFormadasSeAvisanYSeSaltan)
{
    const std::string fichero = "2\r\n5\r\nBUENO    " + grupos({7}) + "\r\nDOS      " +
                                std::string(220, '2') + "<\r\nSINFIN   " + std::string(221, '0') + "\r\nCAMPOS   " +
                                grupos({1}) + " x\r\nCORTA\r\n0\r\n";
    prueba_escribe_bytes(ruta(), fichero);
    Lista u{}, c{};
    BOOL bien = FALSO;
    const std::vector<std::string> cajas = prueba_informes([&] { bien = ltf_actualiza(3, u.l, c.l); });
    EXPECT_TRUE(bien);
    EXPECT_EQ(cajas.size(), 4u);
    EXPECT_EQ(prueba_contenido(ruta()), "2\n1\nBUENO    " + grupos({7}) + "\n0\n");
}

TEST_F(ListaTipos, GrupoFueraDeRangoYVersionNuevaNoCambianNada)
{
    const std::string fichero = "2\r\n1\r\nA        " + grupos({2}) + "\r\n0\r\n";
    prueba_escribe_bytes(ruta(), fichero);
    Lista u{"B"}, c{};
    BOOL bien = CIERTO;
    EXPECT_EQ(prueba_informes([&] { bien = ltf_actualiza(220, u.l, c.l); }).size(), 1u);
    EXPECT_FALSE(bien);
    EXPECT_EQ(prueba_contenido(ruta()), fichero);
    prueba_escribe_bytes(ruta(), "3\r\n0\r\n0\r\n");
    EXPECT_EQ(prueba_informes([&] { bien = ltf_actualiza(1, u.l, c.l); }).size(), 1u);
    EXPECT_FALSE(bien);
    EXPECT_EQ(prueba_contenido(ruta()), "3\r\n0\r\n0\r\n");
}

// The list is replaced whole: until the new file is renamed over it, the
// old one stands as it was, and the new one is written beside it.
TEST_F(ListaTipos, SeSustituyeSinDejarloAMedias)
{
    const std::string viejo = "2\r\n1\r\nA        " + grupos({2}) + "\r\n0\r\n";
    prueba_escribe_bytes(ruta(), viejo);
    static std::string s_visto, s_carpeta;
    s_visto.clear();
    fich_pon_gancho_sustitucion([](const char *temporal, const char *destino) {
        s_visto = prueba_contenido(prueba_sistema(destino));
        s_carpeta = fs_carpeta(prueba_sistema(temporal)) == fs_carpeta(prueba_sistema(destino)) ? "misma" : "otra";
    });
    Lista u{"B"}, c{};
    EXPECT_TRUE(ltf_actualiza(3, u.l, c.l));
    fich_pon_gancho_sustitucion(NULL);
    EXPECT_EQ(s_visto, viejo);
    EXPECT_EQ(s_carpeta, "misma");
    EXPECT_EQ(prueba_contenido(ruta()), "2\n2\nA        " + grupos({2}) + "\nB        " + grupos({3}) + "\n0\n");
}

TEST_F(ListaTipos, LeerDaCadaNombreUnaVez)
{
    lista_t *c = l_crear();
    lista_t *u = ltf_lee(c);
    EXPECT_TRUE(l_vacia(u) && l_vacia(c));
    l_destruir(u);
    prueba_escribe_bytes(ruta(), "2\r\n3\r\nA        " + grupos({1}) + "\r\nBB       " + grupos({2}) + "\r\nA        " +
                                     grupos({3}) + "\r\n2\r\nR1       " + grupos({1}) + "\r\nR2       " + grupos({1}) + "\n");
    l_insertar_cola(cad_duplica("R2"), c);
    u = ltf_lee(c);
    EXPECT_EQ(nombres(u), (std::vector<std::string>{"A", "BB"}));
    EXPECT_EQ(nombres(c), (std::vector<std::string>{"R2", "R1"}));
    l_destruir_con_datos((void (*)(void *))cad_libera, u);
    l_destruir_con_datos((void (*)(void *))cad_libera, c);
}

}   // namespace
