// Tests of the composition file as a whole: its head in both forms, the
// heads refused by line, and the whole-file write that never loses the
// composition saved before (a stop before the rename, a writer that
// refuses, a directory that is not there).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "array.h"
#include "comptxt.h"
#include "dibujos.h"
#include "interior.h"
#include "lumbraedi.h"
#include "polidibu.h"

namespace {

std::string directorio_prueba()
{
    std::string plantilla = ::testing::TempDir() + "lumbraediXXXXXX";
    char *d = mkdtemp(plantilla.data());
    return d != NULL ? std::string(d) : std::string();
}

std::string lee_fichero(const std::string &ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

BOOL lee_cabecera(const std::string &texto, lumbraedi_cabecera_t *c, std::string *error)
{
    FILE *f = tmpfile();
    fwrite(texto.data(), 1, texto.size(), f);
    rewind(f);
    ctxt_t t;
    BOOL ok = ctxt_abre(&t, f, "LUMBRA.EDI") && lumbraedi_lee_cabecera(c, &t);
    *error = t.error;
    ctxt_cierra(&t);
    fclose(f);
    return ok;
}

dibujos_t *dibujo_de_una_pieza(const char *fpl)
{
    dibujos_t *d = dibujos_crea_en_familia(0, 0);
    d->plano = 0;
    d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
    polidibu_t *p = polidibu_crea();
    interior_pon_fichero(p->interior, fpl, 0, 0);
    arr_AnyadirPuntero(d->poligonos, p);
    return d;
}

// The drawings of an array, one after the other.
BOOL graba_dibujos(FILE *f, void *datos, std::string *error)
{
    const array_t *dibujos = (const array_t *)datos;
    for (uint32_t i = 0; i < arr_GetNumElementos(dibujos); i++)
        if (!dibujos_graba((const dibujos_t *)arr_GetPuntero(dibujos, i), f)) {
            *error = "dibujo " + std::to_string(i) + " que no se podría leer";
            return FALSO;
        }
    return CIERTO;
}

std::string graba_en_texto(const dibujos_t *d)
{
    FILE *f = tmpfile();
    dibujos_graba(d, f);
    rewind(f);
    std::string s;
    int c;
    while ((c = fgetc(f)) != EOF) s += (char)c;
    fclose(f);
    return s;
}

BOOL s_para = FALSO;
BOOL para_antes_de_renombrar(const char *) { return s_para ? FALSO : CIERTO; }

}   // namespace

TEST(FicheroDeComposicion, CabeceraEnSusDosFormas)
{
    const lumbraedi_cabecera_t c = {1, 12, 2, 3};
    FILE *f = tmpfile();
    lumbraedi_graba_cabecera(&c, f);
    rewind(f);
    std::string s;
    int ch;
    while ((ch = fgetc(f)) != EOF) s += (char)ch;
    fclose(f);
    EXPECT_EQ(s, "65535\t\n1\t\n12\t\n2\t\n3\t\n");

    lumbraedi_cabecera_t leida = {};
    std::string error;
    ASSERT_TRUE(lee_cabecera(s, &leida, &error)) << error;
    EXPECT_EQ(leida.version, 1);
    EXPECT_EQ(leida.cont_de_planos, 12u);
    EXPECT_EQ(leida.num_arrays, 2u);
    EXPECT_EQ(leida.num_tablas, 3u);

    // The older form: the counter first, no marker, no version.
    ASSERT_TRUE(lee_cabecera("7\t\n1\t\n0\t\n", &leida, &error)) << error;
    EXPECT_EQ(leida.version, 0);
    EXPECT_EQ(leida.cont_de_planos, 7u);
    EXPECT_EQ(leida.num_arrays, 1u);
    EXPECT_EQ(leida.num_tablas, 0u);
}

TEST(FicheroDeComposicion, CabecerasRechazadasPorLinea)
{
    const struct {
        const char *texto;
        const char *error;
    } casos[] = {
        {"65535\t\n1\t\n0\t\n0\t\n0\t\n", "LUMBRA.EDI, línea 4: composición sin conjuntos de planos"},
        {"65535\t\n2\t\n0\t\n1\t\n0\t\n", "LUMBRA.EDI, línea 2: versión desconocida del fichero de composición"},
        {"70000\t\n1\t\n0\t\n", "LUMBRA.EDI, línea 1: contador de planos mayor que 65535"},
        {"65535\t\n1\t\n0\t\n70000\t\n0\t\n", "LUMBRA.EDI, línea 4: más de 65535 conjuntos de planos"},
    };
    for (const auto &k : casos) {
        lumbraedi_cabecera_t c = {9, 9, 9, 9};
        std::string error;
        EXPECT_FALSE(lee_cabecera(k.texto, &c, &error)) << k.texto;
        EXPECT_EQ(error, k.error) << k.texto;
        EXPECT_EQ(c.num_arrays, 9u) << "a refused head leaves the record as it was";
    }
    // A value that is not a number, and a head cut at every line.
    const std::string entera = "65535\t\n1\t\n0\t\n1\t\n0\t\n";
    for (const std::string &t : {std::string("x\t\n"), std::string("65535\t\n1\t\n-1\t\n1\t\n0\t\n")}) {
        lumbraedi_cabecera_t c = {};
        std::string error;
        EXPECT_FALSE(lee_cabecera(t, &c, &error)) << t;
        EXPECT_EQ(error.rfind("LUMBRA.EDI, línea ", 0), 0u) << error;
    }
    for (size_t corte = 0; corte < entera.size(); corte = entera.find('\n', corte) + 1) {
        lumbraedi_cabecera_t c = {};
        std::string error;
        EXPECT_FALSE(lee_cabecera(entera.substr(0, corte), &c, &error)) << corte;
        EXPECT_FALSE(error.empty()) << corte;
    }
}

TEST(FicheroDeComposicion, SeGrabaEnteroONoSePierdeElAnterior)
{
    const std::string dir = directorio_prueba();
    ASSERT_FALSE(dir.empty());
    const std::string edi = dir + "/LUMBRA.EDI", tmp = dir + "/LUMBRA.TMP";
    EXPECT_EQ(lumbraedi_ruta(dir.c_str()), edi);

    array_t *dibujos = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(dibujos, dibujo_de_una_pieza("A.FPL"));
    arr_AnyadirPuntero(dibujos, dibujo_de_una_pieza("B.FPL"));
    const lumbraedi_cabecera_t c = {1, 2, 1, 0};
    std::string error;
    ASSERT_TRUE(lumbraedi_graba(dir.c_str(), &c, graba_dibujos, dibujos, &error)) << error;
    const std::string escrito = lee_fichero(edi);
    EXPECT_EQ(escrito, "65535\t\n1\t\n2\t\n1\t\n0\t\n" +
                           graba_en_texto((const dibujos_t *)arr_GetPuntero(dibujos, 0)) +
                           graba_en_texto((const dibujos_t *)arr_GetPuntero(dibujos, 1)));
    EXPECT_FALSE(std::filesystem::exists(tmp));

    // A stop once the temporary is whole: the old file is intact.
    arr_AnyadirPuntero(dibujos, dibujo_de_una_pieza("C.FPL"));
    s_para = CIERTO;
    lumbraedi_pon_gancho(para_antes_de_renombrar);
    EXPECT_FALSE(lumbraedi_graba(dir.c_str(), &c, graba_dibujos, dibujos, &error));
    lumbraedi_pon_gancho(NULL);
    s_para = FALSO;
    EXPECT_EQ(lee_fichero(edi), escrito);
    std::filesystem::remove(tmp);

    // A drawing that could not be read back (sheet 65536): nothing replaced,
    // no temporary left, and the reason given with the file's path.
    ((dibujos_t *)arr_GetPuntero(dibujos, 2))->plano = 65536;
    error.clear();
    EXPECT_FALSE(lumbraedi_graba(dir.c_str(), &c, graba_dibujos, dibujos, &error));
    EXPECT_EQ(lee_fichero(edi), escrito);
    EXPECT_FALSE(std::filesystem::exists(tmp));
    EXPECT_EQ(error, edi + " no se ha grabado (dibujo 2 que no se podría leer); queda la composición anterior");

    // A head that could not be read back is refused before anything is written.
    const lumbraedi_cabecera_t vacia = {1, 0, 0, 0};
    EXPECT_FALSE(lumbraedi_graba(dir.c_str(), &vacia, NULL, NULL, &error));
    EXPECT_EQ(lee_fichero(edi), escrito);

    // A directory that is not there.
    error.clear();
    EXPECT_FALSE(lumbraedi_graba((dir + "/NO_ESTA").c_str(), &c, NULL, NULL, &error));
    EXPECT_NE(error.find(dir + "/NO_ESTA/LUMBRA.EDI no se ha grabado"), std::string::npos) << error;

    // The file read back: the head, then the drawings as written.
    FILE *f = fopen(edi.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ctxt_t t;
    lumbraedi_cabecera_t leida = {};
    ASSERT_TRUE(ctxt_abre(&t, f, "LUMBRA.EDI") && lumbraedi_lee_cabecera(&leida, &t)) << t.error;
    for (int i = 0; i < 2; i++) {
        dibujos_t *d = dibujos_crea();
        EXPECT_TRUE(dibujos_lee(d, &t, leida.version)) << t.error;
        EXPECT_STREQ(dibujos_obtener_clave(d, 0), i == 0 ? "A.FPL" : "B.FPL");
        dibujos_destruye(&d);
    }
    ctxt_cierra(&t);
    fclose(f);
    arr_DestruirPunteros(dibujos, dibujos_destruye_elemento);
    std::filesystem::remove_all(dir);
}
