// The library routines the slab model program adds: the binary form of
// points with data, polygons and contours (the element files' layout of a
// section contour, byte for byte), and the range search in a sorted
// pointer array.
#include <gtest/gtest.h>

#include "prueba_fugas.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "array.h"
#include "arrayfich.h"
#include "buffers.h"
#include "cont2d.h"
#include "frbarr3d.h"
#include "polig2d.h"
#include "prueba_informes.h"
#include "veassert.h"

namespace {

// Takes the current position as the length, so it must be called with the file standing at the end
// of what was written. It leaves the position there again, and a caller that wants to read the
// file must rewind it.
std::string bytes_de(FILE *f)
{
    fflush(f);
    long n = ftell(f);
    std::string s((size_t)n, '\0');
    rewind(f);
    EXPECT_EQ(fread(&s[0], 1, s.size(), f), s.size());
    return s;
}

void no_graba(FILE *, void *) {}

struct Fin {
    int codigo;
};
// Throws instead of returning, which keeps the noreturn promise and lets the test carry on after a
// stop.
[[noreturn]] void fin(int codigo) { throw Fin{codigo}; }

// Runs a read that may stop the program; answers whether it stopped.
template <typename F> bool se_detiene(F &&f)
{
    error_registra_gancho_salida(fin);
    bool detenido = false;
    // a refused read ends the program, which frees what it held
    PRUEBA_FUGAS_APAGA();
    try {
        f();
    } catch (const Fin &) {
        detenido = true;
        error_desmarca_en_curso();
    }
    PRUEBA_FUGAS_ENCIENDE();
    error_registra_gancho_salida(nullptr);
    return detenido;
}

class Adiciones : public PruebaRegistro {};

TEST_F(Adiciones, UnContornoDeUnTrianguloSeGrabaComoElDeLosElementosYSeLeeIgual)
{
    Cnt2D *c = Cnt2D_Crea();
    Plg2D *t = Plg2D_Crea();
    Plg2D_AnyadePunto(t, 0, 0);
    Plg2D_AnyadePunto(t, 0.3, 0);
    Plg2D_AnyadePunto(t, 0, 0.45);
    // From here the test releases only the contour, never the triangle on its own.
    Cnt2D_AnyadePlg2D(c, t);
    FILE *f = tmpfile();
    Cnt2D_Graba(c, f);
    const std::string b = bytes_de(f);
    // 1 polygon, 3 vertices, six doubles: 4 + 4 + 48 bytes
    ASSERT_EQ(b.size(), 56u);
    // The length 8 is given because the text holds zero bytes, at which a plain literal would be
    // cut.
    EXPECT_EQ(std::string(b, 0, 8), std::string("\x01\0\0\0\x03\0\0\0", 8));
    double y3;
    // Offset 48 is the two counts (8 bytes) plus five doubles (40), so this is the sixth double,
    // the y of the third vertex.
    memcpy(&y3, b.data() + 48, 8);
    EXPECT_EQ(y3, 0.45);
    // the element files' writer of a section contour gives the same bytes
    fr_buffer_t buf;
    fr_buffer_inicia(&buf);
    fr_buffer_crea(&buf, 4096, 'E');
    frbarr3d_graba_contorno(&buf, c);
    ASSERT_EQ(buf.bytes_escr, (int32_t)b.size());
    EXPECT_EQ(std::string((const char *)buf.buf_escr, (size_t)buf.bytes_escr), b);
    EXPECT_EQ(frbarr3d_tam_contorno(c), (int32_t)b.size());
    fr_buffer_libera(&buf);

    rewind(f);
    Cnt2D *l = Cnt2D_Lee(f);
    ASSERT_EQ(Cnt2D_GetNumPoligonos(l), 1u);
    const Plg2D *p = Cnt2D_GetPlg2D(l, 0);
    ASSERT_EQ(Plg2D_GetNumPuntos(p), 3u);
    const double esperados[3][2] = {{0, 0}, {0.3, 0}, {0, 0.45}};
    for (uint32_t i = 0; i < 3; i++) {
        double x, y;
        Plg2D_GetPunto(p, i, &x, &y);
        EXPECT_EQ(x, esperados[i][0]);
        EXPECT_EQ(y, esperados[i][1]);
        EXPECT_EQ(Plg2D_GetDatosPunto(p, i), nullptr);
    }
    EXPECT_EQ(Plg2D_TieneDatosAdicionalesEnAlgunPunto(p), 0);
    Cnt2D_Libera(l);
    Cnt2D_Libera(c);
    fclose(f);
}

TEST_F(Adiciones, UnPoligonoDeDosPuntosOConDatosNoSeGraba)
{
    int dato = 7;
    Plg2D *dos = Plg2D_Crea();
    Plg2D_AnyadePunto(dos, 0, 0);
    Plg2D_AnyadePunto(dos, 1, 0);
    Plg2D *con = Plg2D_Crea();
    for (int i = 0; i < 3; i++) Plg2D_AnyadePunto(con, i, i * i);
    // With this point the polygon has four, enough for the vertex count check, so only the check
    // on attached data can refuse it.
    arr_InsertarPunto2DX(Plg2D_GetPuntos(con), 1, 5, 5, &dato);
    EXPECT_EQ(Plg2D_TieneDatosAdicionalesEnAlgunPunto(con), 1);
    EXPECT_EQ(Plg2D_GetDatosPunto(con, 1), &dato);
    ignora_informes();
    for (Plg2D *p : {dos, con}) {
        FILE *f = tmpfile();
        Plg2D_Graba(p, f);
        // Position 0 shows that the refusal comes before even the vertex count is written.
        EXPECT_EQ(ftell(f), 0L);
        fclose(f);
    }
    EXPECT_EQ(informes("arr_GetNumElementos(plg->puntos) >= 3"), 1);
    EXPECT_EQ(informes("!Plg2D_TieneDatosAdicionalesEnAlgunPunto(plg)"), 1);
    // dato is a local variable of the test, so its point is taken out before the polygon is
    // released.
    arr_BorrarPunto2DX(Plg2D_GetPuntos(con), 1);
    Plg2D_Libera(dos);
    Plg2D_Libera(con);
}

TEST_F(Adiciones, UnaListaVaciaDePuntosGrabaSoloLaCuenta)
{
    array_t *a = arr_Crear(0, elem_PUNTO2DX, 0);
    FILE *f = tmpfile();
    arr_GrabarPunto2DX(a, f, no_graba);
    EXPECT_EQ(bytes_de(f), std::string(4, '\0'));
    fclose(f);
    arr_DestruirPunto2DX(a, nullptr);
}

// Counts of another program's file checked against what it still holds.
TEST_F(Adiciones, LasCuentasDanyadasDetienenLaLectura)
{
    // Counts are little-endian: 40 42 0f 00 is 0x000F4240, or 1,000,000. The polygon of 2 vertices
    // carries its full 32 bytes, so it must be refused for its count and not for missing data,
    // while the last case has 40 of the 48 bytes three vertices need.
    const struct {
        const char *que;
        std::string bytes;
    } casos[] = {
        {"a contour of 2^31 polygons", std::string("\0\0\0\x80", 4)},
        {"a contour of 0 polygons", std::string("\0\0\0\0", 4)},
        {"a polygon of 2 vertices", std::string("\x01\0\0\0\x02\0\0\0", 8) + std::string(32, '\0')},
        {"a polygon of 1,000,000 vertices", std::string("\x01\0\0\0\x40\x42\x0f\0", 8) + std::string(48, '\0')},
        {"a polygon cut short", std::string("\x01\0\0\0\x03\0\0\0", 8) + std::string(40, '\0')},
    };
    for (const auto &c : casos) {
        FILE *f = tmpfile();
        fwrite(c.bytes.data(), 1, c.bytes.size(), f);
        rewind(f);
        Cnt2D *l = nullptr;
        EXPECT_TRUE(se_detiene([&] { l = Cnt2D_Lee(f); })) << c.que;
        // Reached with a contour only if the read wrongly succeeded; it is then released so that
        // the failure doesn't also leak.
        if (l != nullptr) Cnt2D_Libera(l);
        fclose(f);
    }
}

int compara_entero(void *a, void *b)
{
    const int x = *(int *)a, y = *(int *)b;
    // Compares instead of subtracting, since x - y can overflow an int.
    return x < y ? -1 : x > y;
}

TEST_F(Adiciones, ElRangoDeLosIgualesEnUnaListaOrdenada)
{
    int v[] = {1, 2, 2, 2, 3};
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    // The reference matters: the array keeps the addresses of v's own elements, which must outlive
    // it, and not that of a loop copy.
    for (int &x : v) arr_AnyadirPuntero(a, &x);
    const struct {
        int dato;
        int32_t primero, ultimo;
    } casos[] = {{2, 1, 3}, {4, -1, -1}, {1, 0, 0}, {3, 4, 4}, {0, -1, -1}};
    for (const auto &c : casos) {
        int d = c.dato;
        // Neither an index of the list nor -1, so a result the search failed to set shows up.
        int32_t p = 99, u = 99;
        arr_BuscarRangoOrdenadoPuntero(a, &d, compara_entero, &p, &u);
        EXPECT_EQ(p, c.primero) << c.dato;
        EXPECT_EQ(u, c.ultimo) << c.dato;
    }
    arr_DestruirSiExiste(a);
}

}   // namespace
