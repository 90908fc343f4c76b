// Tests of the counted arrays, point lists, names and paths of the floor files.
#include "fich0.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>

#include "prueba_informes.h"
#include "punto.h"
#include "velkio.h"
#include "velknomb.h"

namespace {

const char *const FICHERO = "\\usr\\VELK\\FICH0.DAT";

class Fich0 : public PruebaRegistro {
protected:
    // Closes the file before reading it back, since until then the last bytes written may still be
    // in the stream's buffer. The path read must name the same file as FICHERO.
    std::string Graba(const std::function<void(FILE *)> &graba) const
    {
        FILE *f = lc_fopen(FICHERO, "wb", "prueba", __LINE__);
        graba(f);
        lc_fclose(f);
        return UnidadPrueba::lee(unidad.en("usr/VELK/FICH0.DAT"));
    }
    // Replaces the test file with the given bytes and opens it at its start; the caller has to
    // close it.
    FILE *Abre(const std::string &bytes) const
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/FICH0.DAT"), bytes);
        return lc_fopen(FICHERO, "rb", "prueba", __LINE__);
    }
};

// Keeps the format that the element writer last received, to check that fich0_graba_array passes
// it on.
int g_formato_visto = 0;
void GrabaByte(void *e, FILE *f, uint16_t formato)
{
    g_formato_visto = formato;
    char c = *(char *)e;
    lc_fwrite(&c, 1, 1, f, "prueba", __LINE__);
}
char g_leidos[8];
int g_num_leidos = 0;
// The elements returned are addresses inside g_leidos, not allocated memory, so nobody may free
// them. The tests set g_num_leidos to 0 before reading, as there is room for only 8.
void *LeeByte(FILE *f, uint16_t, void *datos)
{
    char c;
    lc_fread(&c, 1, 1, f, "prueba", __LINE__);
    if (c == 'X') return NULL;   // the reader gives up
    g_leidos[g_num_leidos] = c;
    (void)datos;
    return &g_leidos[g_num_leidos++];
}

TEST_F(Fich0, ArraysAusenteVacioYConElementos)
{
    char a = 'a', b = 'b';
    array_t *dos = arr_CrearPunteros();
    arr_AnyadirPuntero(dos, &a);
    arr_AnyadirPuntero(dos, &b);
    array_t *vacio = arr_CrearPunteros();
    struct Caso { array_t *array; std::string bytes; int leidos; };
    // Two bytes hold the count and two tell whether the array exists, so an absent array and an
    // empty one differ only in the third byte. The lengths are given because the strings contain
    // zeros.
    const Caso casos[] = {
        {NULL, std::string("\0\0\0\0", 4), -1},
        {vacio, std::string("\0\0\1\0", 4), 0},
        {dos, std::string("\2\0\1\0ab", 6), 2},
    };
    for (const Caso &c : casos) {
        g_num_leidos = 0;
        EXPECT_EQ(Graba([&](FILE *f) { fich0_graba_array(GrabaByte, c.array, f, 74); }), c.bytes);
        FILE *f = Abre(c.bytes);
        array_t *r = fich0_lee_array(LeeByte, f, 74, NULL);
        lc_fclose(f);
        // An absent array must come back as NULL, not as an empty one.
        if (c.leidos < 0) {
            EXPECT_EQ(r, nullptr);
            continue;
        }
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(arr_GetNumElementos(r), (uint32_t)c.leidos);
        for (int i = 0; i < c.leidos; i++) EXPECT_EQ(*(char *)arr_GetPuntero(r, i), 'a' + i);
        arr_DestruirSiExiste(r);
    }
    EXPECT_EQ(g_formato_visto, 74);
    arr_DestruirSiExiste(dos);
    arr_DestruirSiExiste(vacio);
}

TEST_F(Fich0, ArrayCuyoLectorRenunciaDaNULL)
{
    g_num_leidos = 0;
    FILE *f = Abre(std::string("\3\0\1\0aXc", 7));
    // The second of three elements is the 'X' on which LeeByte returns NULL: the whole array is
    // given up, including the 'a' already read.
    EXPECT_EQ(fich0_lee_array(LeeByte, f, 74, NULL), nullptr);
    lc_fclose(f);
}

TEST_F(Fich0, CuentasDanyadasSeRechazan)
{
    // Elements of an absent array, and more elements than bytes left.
    for (const std::string &b : {std::string("\2\0\0\0ab", 6), std::string("\5\0\1\0ab", 6)}) {
        // The statement runs in a child process, which must end with code 4 and name the file on
        // its error output; the test itself goes on.
        EXPECT_EXIT(
            {
                FILE *f = Abre(b);
                fich0_lee_array(LeeByte, f, 74, NULL);
            },
            ::testing::ExitedWithCode(4), "FICH0.DAT");
    }
}

TEST_F(Fich0, ListaDePuntosYTexto)
{
    lista_t *l = l_crear();
    l_insertar_cola(p_crea(1.5, -2.), l);
    l_insertar_cola(p_crea(3., 4.25), l);
    std::string b = Graba([&](FILE *f) {
        fich0_graba_lista_puntos(l, f);
        fich0_graba_texto("GR", f);
    });
    // The count takes 2 bytes, the two points 2 * 2 * 8 = 32, and the text 2, as it is written
    // with neither length nor closing zero.
    ASSERT_EQ(b.size(), 2u + 32u + 2u);
    EXPECT_EQ(b.substr(0, 2), std::string("\2\0", 2));
    EXPECT_EQ(b.substr(34), "GR");
    FILE *f = Abre(b);
    lista_t *r = fich0_lee_lista_puntos(f);
    lc_fclose(f);
    ASSERT_EQ(l_longitud(r), 2);
    EXPECT_DOUBLE_EQ(p_y((punto_t *)l_cabeza(r)), -2.);
    EXPECT_DOUBLE_EQ(p_x((punto_t *)l_cola(r)), 3.);
    l_destruir_con_datos([](void *p) { p_libera((punto_t *)p); }, l);
    l_destruir_con_datos([](void *p) { p_libera((punto_t *)p); }, r);
    // An empty text leaves one report and writes no byte.
    auto inf = prueba_informes([&] { EXPECT_EQ(Graba([](FILE *f) { fich0_graba_texto("", f); }), ""); });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_THAT(inf[0], Informe("len"));
}

TEST_F(Fich0, AbreSiExisteYCopia)
{
    EXPECT_EQ(fich0_abre_si_existe("\\usr\\VELK\\NOESTA.DAT", "rb"), nullptr);
    // The zero in the middle shows that the copy goes by the file's length and does not stop as a
    // string would.
    UnidadPrueba::escribe(unidad.en("usr/VELK/ORIGEN.DAT"), std::string("abc\0d", 5));
    fich0_copia_fichero("\\usr\\VELK\\ORIGEN.DAT", "\\usr\\VELK\\COPIA.DAT");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/COPIA.DAT")), std::string("abc\0d", 5));
    auto segundos = [&](const char *n) {
        // The times are cut to whole seconds, so a fraction lost in setting the copy's time does
        // not count as a difference.
        return std::chrono::floor<std::chrono::seconds>(std::filesystem::last_write_time(unidad.en(n)));
    };
    EXPECT_EQ(segundos("usr/VELK/COPIA.DAT"), segundos("usr/VELK/ORIGEN.DAT"));
    FILE *f = fich0_abre_si_existe("\\usr\\VELK\\COPIA.DAT", "rb");
    ASSERT_NE(f, nullptr);
    lc_fclose(f);
}

TEST_F(Fich0, NombresSeguros)
{
    char d[9];
    // The space becomes the byte 0xA0. The literal is split because C and D are hexadecimal digits
    // and would otherwise be taken into the escape.
    EXPECT_STREQ(fich0_nombre_seguro("AB CD", d), "AB\xA0" "CD");
    EXPECT_STREQ(fich0_nombre_seguro("ABCDEFGHIJ", d), "ABCDEFGH");
    EXPECT_EQ(fich0_nombre_seguro("", d), nullptr);
    struct Caso { const char *texto; uint16_t numero; const char *sufijo; std::string nombre; };
    // An empty text drops the number too, a 0 is left out, and other numbers get at least two
    // digits: 3 gives 03 and 123 stays whole.
    const Caso casos[] = {
        {"", 5, ".EAV", ".EAV"},
        {"OBRA", 0, ".TMP", "OBRA.TMP"},
        {"OBRA", 3, ".TMP", "OBRA03.TMP"},
        {"ABCDEFGH", 7, ".LEV", "ABCDEFGH07.LEV"},
        {"ABCDEFGH", 123, ".LEV", "ABCDEFGH123.LEV"},
        // Cut within the 16 bytes: numbers from 1,000 and long suffixes.
        {"ABCDEFGH", 65535, ".LEV", "ABCDEFGH65535.L"},
        {"ABCDEFGH", 1, ".SUFIJOLARGO", "ABCDEFGH01.SUFI"},
    };
    for (const Caso &c : casos) EXPECT_EQ(fich0_nombre_fichero(c.texto, c.numero, c.sufijo), c.nombre) << c.texto;
}

TEST_F(Fich0, RutaTemporal)
{
    char r[12];
    unidad.quita("VOXU");
    // The paths follow the value that this call last read, so it is repeated after each change of
    // the variable.
    fich0_lee_entorno();
    EXPECT_STREQ(fich0_ruta_temporal("A.TMP", r, sizeof r), "A.TMP");
    unidad.pon("VOXU", "\\tmp\\");
    fich0_lee_entorno();
    EXPECT_STREQ(fich0_ruta_temporal("A.TMP", r, sizeof r), "\\tmp\\A.TMP");
    // The 12 bytes hold 11 characters and the closing zero: the prefix takes 5, which leaves 6 of
    // the 9 of LARGO.TMP.
    EXPECT_STREQ(fich0_ruta_temporal("LARGO.TMP", r, sizeof r), "\\tmp\\LARGO.");
    unidad.quita("VOXU");
    // Reads the environment once more without the variable, so that the prefix does not stay for
    // the tests that follow.
    fich0_lee_entorno();
}

}  // namespace
