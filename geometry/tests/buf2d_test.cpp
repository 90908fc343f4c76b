// Tests of the contours read from a solver file's buffer: the stored order
// of polygons and vertices, a stream read through a block smaller than one
// polygon (so that counts and coordinates straddle refills), bad counts,
// and streams that end early or hold counts larger than the stream itself,
// which stop the program (exit code 4) without reading past the block.
#include "buf2d.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "fichabie.h"
#include "plat_caja.h"
#include "prueba_datos.h"
#include "prueba_geometria.h"
#include "prueba_informes.h"
#include "veassert.h"

namespace {

typedef std::vector<std::pair<double, double>> Puntos;

const char *const FICHERO = "\\usr\\VELK\\SECCION.BIN";

constexpr auto &le32 = prueba_le32;
constexpr auto &le64 = prueba_le64;

std::string poligono(const Puntos &p)
{
    std::string s = le32((int32_t)p.size());
    for (const auto &q : p)
        s += le64(q.first) + le64(q.second);
    return s;
}

constexpr auto &vertices = prueba_vertices;

const Puntos CUADRADO = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const Puntos HUECO = {{0.25, 0.25}, {0.25, 0.75}, {0.75, 0.75}, {0.75, 0.25}};

class ContornosDeBuffer : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat_caja_reinicia();
        fr_buffer_inicia(&buf);
    }
    void TearDown() override
    {
        fr_buffer_libera(&buf);   // closes the stream's file
        plat_caja_reinicia();
        error_desmarca_en_curso();
    }
    void abre(const std::string &flujo, int32_t tam_bloque)
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/SECCION.BIN"), flujo);
        fr_buffer_crea(&buf, tam_bloque, 'L');
        buf.fichero_lect = fr_abre_fichero(FICHERO, "rb");
    }
    bool informado(const std::string &expresion) const { return prueba_registrado(unidad, expresion); }
    UnidadPrueba unidad;
    fr_buffer_t buf;
};

TEST_F(ContornosDeBuffer, UnCuadrado)
{
    abre(le32(1) + poligono(CUADRADO), 0);
    Cnt2D *cnt = buf2d_lee_contorno(&buf);
    ASSERT_EQ(Cnt2D_GetNumPoligonos(cnt), 1u);
    EXPECT_EQ(vertices(cnt, 0), CUADRADO);
    EXPECT_EQ(Cnt2D_Plg2D_EsHuecoOPilar(cnt, 0), Plg2D_PILAR);
    EXPECT_EQ(buf.posicion_lect, buf.bytes_leidos);   // all of it, nothing more
    Cnt2D_Libera(cnt);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// Blocks of 12 bytes: every polygon and most vertices straddle a refill.
TEST_F(ContornosDeBuffer, VariosPoligonosEnOrdenATravesDeRellenos)
{
    const Puntos tri = {{5, 5}, {7, 5.5}, {6, 8}};
    abre(le32(3) + poligono(CUADRADO) + poligono(HUECO) + poligono(tri) + le32(77), 12);
    Cnt2D *cnt = buf2d_lee_contorno(&buf);
    ASSERT_EQ(Cnt2D_GetNumPoligonos(cnt), 3u);
    EXPECT_EQ(vertices(cnt, 0), CUADRADO);
    EXPECT_EQ(vertices(cnt, 1), HUECO);
    EXPECT_EQ(vertices(cnt, 2), tri);
    EXPECT_EQ(Cnt2D_Plg2D_EsHuecoOPilar(cnt, 1), Plg2D_HUECO);
    EXPECT_EQ(buf_lee_long(&buf), 77);   // the stream goes on right after the contour
    Cnt2D_Libera(cnt);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(ContornosDeBuffer, CuentasMalas)
{
    abre(le32(0) + le32(2) + le64(1) + le64(2) + le64(3) + le64(4), 64);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    Cnt2D *cnt = buf2d_lee_contorno(&buf);
    EXPECT_TRUE(informado("numPolis > 0"));
    EXPECT_EQ(Cnt2D_GetNumPoligonos(cnt), 0u);
    Cnt2D_Libera(cnt);

    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    Plg2D *plg = buf2d_lee_poligono(&buf);   // two vertices: reported, still read
    EXPECT_TRUE(informado("numPuntos >= 3"));
    ASSERT_EQ(Plg2D_GetNumPuntos(plg), 2u);
    double x, y;
    Plg2D_GetPunto(plg, 1, &x, &y);
    EXPECT_EQ(x, 3.);
    EXPECT_EQ(y, 4.);
    Plg2D_Libera(plg);
}

TEST_F(ContornosDeBuffer, FlujoCortoDetiene)
{
    // Four vertices promised, two stored.
    abre(le32(1) + le32(4) + le64(0) + le64(0) + le64(1) + le64(0), 16);
    EXPECT_EXIT(Cnt2D_Libera(buf2d_lee_contorno(&buf)), testing::ExitedWithCode(4),
                "bytes_quedan >= n");
}

// Counts far beyond what the stream holds are refused before anything is
// read or allocated for them.
TEST_F(ContornosDeBuffer, CuentasMayoresQueElFlujo)
{
    abre(le32(1) + le32(0x7FFFFFFF) + poligono(CUADRADO), 16);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    Cnt2D *cnt = buf2d_lee_contorno(&buf);
    EXPECT_TRUE(informado("bytes_quedan >= n"));
    ASSERT_EQ(Cnt2D_GetNumPoligonos(cnt), 1u);
    EXPECT_EQ(Cnt2D_Plg2D_GetNumPuntos(cnt, 0), 0u);
    EXPECT_EQ(buf_lee_long(&buf), 4);   // nothing was consumed past the count
    Cnt2D_Libera(cnt);

    fr_buffer_libera(&buf);
    fr_buffer_inicia(&buf);
    abre(le32(1000000) + poligono(CUADRADO), 16);
    EXPECT_EXIT(Cnt2D_Libera(buf2d_lee_contorno(&buf)), testing::ExitedWithCode(4),
                "bytes_quedan >= n");
}

}  // namespace
