// Tests of the solver-file buffer: the allocation that halves its size
// while memory is short, the typed little-endian reads of a loaded record
// and the short record that is stopped rather than read past, the skips,
// the stream reads that refill the block from the file across the block's
// end, the write block with its checksum and its flush to a file opened on
// the first flush, and the registry of open solver files with its exit
// check.  Stops are death tests: a failed check with no answer queued is
// an Abort, exit code 4.
#include "buffers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fichabie.h"
#include "plat_caja.h"
#include "prueba_datos.h"
#include "prueba_informes.h"
#include "veassert.h"
#include "velkstr.h"

namespace {

const char *const FICHERO = "\\usr\\VELK\\SOLVER.BIN";
const char *const RUTA = "usr/VELK/SOLVER.BIN";

constexpr auto &le32 = prueba_le32;
constexpr auto &le64 = prueba_le64;

class Buffers : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat_caja_reinicia();
        fr_buffer_inicia(&buf);
    }
    void TearDown() override
    {
        fr_buffer_libera(&buf);
        fr_buffer_pon_reserva(NULL);
        plat_caja_reinicia();
        error_desmarca_en_curso();
    }
    bool informado(const std::string &expresion) const { return prueba_registrado(unidad, expresion); }
    // What the element-file reader does: one record into the read block.
    void carga(const std::string &registro)
    {
        ASSERT_LE((int32_t)registro.size(), buf.tam_buf_lect);
        memcpy(buf.buf_lect, registro.data(), registro.size());
        buf.bytes_leidos = (int32_t)registro.size();
        buf.posicion_lect = 0;
    }
    // The stream in a file, the buffer reading from it.
    void abre_flujo(const std::string &contenido, int32_t tam_bloque)
    {
        UnidadPrueba::escribe(unidad.en(RUTA), contenido);
        fr_buffer_crea(&buf, tam_bloque, 'L');
        buf.fichero_lect = fr_abre_fichero(FICHERO, "rb");
    }
    UnidadPrueba unidad;
    fr_buffer_t buf;
};

std::vector<size_t> s_pedidos;   // sizes asked of the test allocator

void *reserva_escasa(size_t tam)
{
    s_pedidos.push_back(tam);
    return tam > 128000 ? NULL : malloc(tam);
}

TEST_F(Buffers, TamanyoPorDefectoQueSeReduceSinMemoria)
{
    fr_buffer_crea(&buf, 0, 'L');
    EXPECT_EQ(buf.tam_buf_lect, 512000);
    EXPECT_EQ(buf.buf_escr, nullptr);
    fr_buffer_libera(&buf);

    s_pedidos.clear();
    fr_buffer_pon_reserva(reserva_escasa);
    fr_buffer_crea(&buf, 0, 'A');
    EXPECT_EQ(buf.tam_buf_lect, 128000);
    EXPECT_EQ(buf.tam_buf_escr, 128000);
    EXPECT_EQ(s_pedidos, (std::vector<size_t>{512000, 256000, 128000, 512000, 256000, 128000}));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

void *reserva_nula(size_t) { return NULL; }

TEST_F(Buffers, SinMemoriaNingunaSeInformaYNoSeLeeNada)
{
    fr_buffer_pon_reserva(reserva_nula);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    fr_buffer_crea(&buf, 6, 'L');
    EXPECT_TRUE(informado("*tam_buffer > 0"));
    EXPECT_EQ(buf.tam_buf_lect, 0);
    EXPECT_EQ(buf.buf_lect, nullptr);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(fr_lee_long(&buf), 0);
    EXPECT_TRUE(informado("bytes_quedan >= n"));
}

TEST_F(Buffers, ArgumentosDeCreacion)
{
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    fr_buffer_crea(&buf, 16, 'X');
    EXPECT_TRUE(informado("LoE == 'L' || LoE == 'E' || LoE == 'A'"));
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    fr_buffer_crea(&buf, 16, 'L');   // twice
    EXPECT_TRUE(informado("buf->buf_lect == NULL && buf->tam_buf_lect == 0"));
    EXPECT_EQ(buf.tam_buf_lect, 16);
    fr_buffer_libera(&buf);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    fr_buffer_crea(&buf, -3, 'E');
    EXPECT_TRUE(informado("tam_buffer >= 0"));
    EXPECT_EQ(buf.tam_buf_escr, 512000);
}

TEST_F(Buffers, LecturasTipadasDeUnRegistro)
{
    fr_buffer_crea(&buf, 64, 'L');
    const std::string reg = std::string("\xFE\xC8\x34\x12", 4) + le32(-5) +
                            std::string("\xFF\xFF\xFF\xFF", 4) + le64(-2.5) + "x";
    carga(reg);
    EXPECT_EQ(fr_lee_char(&buf), -2);
    EXPECT_EQ(fr_lee_uchar(&buf), 200);
    EXPECT_EQ(fr_lee_ushort(&buf), 0x1234);
    EXPECT_EQ(fr_lee_long(&buf), -5);
    EXPECT_EQ(fr_lee_ulong(&buf), 0xFFFFFFFFu);
    EXPECT_EQ(fr_lee_double(&buf), -2.5);
    const unsigned char *p = fr_lee_bytes(1, &buf);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(*p, 'x');
    EXPECT_EQ(buf.posicion_lect, buf.bytes_leidos);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Buffers, RegistroCortoNoSeLeeMasAlla)
{
    fr_buffer_crea(&buf, 16, 'L');
    carga("a");
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(fr_lee_ushort(&buf), 0);   // one byte left
    EXPECT_TRUE(informado("bytes_quedan >= n"));
    EXPECT_EQ(buf.posicion_lect, 0);     // nothing handed out
    EXPECT_EQ(fr_lee_uchar(&buf), 'a');

    // The same unanswered: the program stops.
    carga("a");
    EXPECT_EXIT(fr_lee_double(&buf), testing::ExitedWithCode(4), "bytes_quedan >= n");
}

TEST_F(Buffers, SaltosDeDoubles)
{
    fr_buffer_crea(&buf, 40, 'L');
    carga(std::string(40, '\0'));
    fr_salta_doubles(0, &buf);
    EXPECT_EQ(buf.posicion_lect, 0);
    fr_salta_doubles(4, &buf);   // 32 bytes in pieces of at most 30
    EXPECT_EQ(buf.posicion_lect, 32);
    fr_salta_doubles(1, &buf);
    EXPECT_EQ(buf.posicion_lect, 40);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    EXPECT_EXIT(fr_salta_doubles(1, &buf), testing::ExitedWithCode(4), "bytes_quedan >= n");
}

// A stream longer than the block: the values that straddle the block's end
// come out whole after the refill.
TEST_F(Buffers, FlujoQueSeRellenaAlFinalDelBloque)
{
    std::string flujo = le32(3);
    for (int i = 0; i < 6; i++)
        flujo += le64(i + 0.25);
    flujo += le32(-7);
    abre_flujo(flujo, 10);
    EXPECT_EQ(buf_lee_long(&buf), 3);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(buf_lee_double(&buf), i + 0.25) << i;
    EXPECT_EQ(buf_lee_long(&buf), -7);
    EXPECT_LE(buf.bytes_leidos, buf.tam_buf_lect);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Buffers, FlujoQueSeAcabaSeDetiene)
{
    abre_flujo(le32(3) + "abc", 10);
    EXPECT_EQ(buf_lee_long(&buf), 3);
    EXPECT_EXIT(buf_lee_long(&buf), testing::ExitedWithCode(4), "bytes_quedan >= n");
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(buf_lee_double(&buf), 0.);
    EXPECT_TRUE(informado("bytes_quedan >= n"));
    EXPECT_EQ(buf.bytes_leidos - buf.posicion_lect, 3);   // "abc" still there
}

TEST_F(Buffers, BytesQueQuedanEnElFlujo)
{
    abre_flujo(std::string(25, 'z'), 10);
    buf_lee_long(&buf);   // 4 read, 6 more in the block, 15 in the file
    EXPECT_TRUE(buf_quedan_bytes(&buf, 21));
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_FALSE(buf_quedan_bytes(&buf, 22));
    EXPECT_TRUE(informado("bytes_quedan >= n"));
    EXPECT_EQ(buf.posicion_lect, 4);   // the question moves nothing
}

TEST_F(Buffers, EscrituraConChecksumYVaciado)
{
    fr_buffer_crea(&buf, 8, 'E');
    buf.nom_fich_escr = cad_duplica(FICHERO);
    buf.modo_escr = cad_duplica("wb");
    buf.bytes_quedan_escribir = 14.;
    const unsigned char dos[2] = {200, 100};
    fr_escribe_bytes(2, dos, &buf);
    EXPECT_EQ(buf.checksum_escr, 300u);
    EXPECT_EQ(fr_calcula_checksum_escr(&buf), 300u);
    fr_buffer_vacia(&buf);
    EXPECT_EQ(buf.checksum_escr, 0u);
    EXPECT_EQ(buf.bytes_escritos_disco, 2);
    EXPECT_EQ(buf.bytes_escr, 0);
    EXPECT_EQ(buf.nom_fich_escr, nullptr);   // freed once the file is open
    EXPECT_EQ(buf.modo_escr, nullptr);
    ASSERT_NE(buf.fichero_escr, nullptr);

    fr_escribe_ushort(0x0102, &buf);
    fr_escribe_double(1.5, &buf);   // no room left: the two bytes go first
    EXPECT_EQ(buf.bytes_escritos_disco, 4);
    EXPECT_EQ(buf.bytes_quedan_escribir, 10.);
    EXPECT_EQ(buf.bytes_escr, 8);
    uint32_t suma = 0;
    for (char c : le64(1.5))
        suma += (unsigned char)c;
    EXPECT_EQ(buf.checksum_escr, suma);
    EXPECT_EQ(memcmp(buf.buf_escr, le64(1.5).data(), 8), 0);
    fr_buffer_libera(&buf);   // closes the file
    EXPECT_EQ(UnidadPrueba::lee(unidad.en(RUTA)), std::string("\xC8\x64\x02\x01", 4));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Buffers, EscrituraQueNoCabeNiVaciandoSeInforma)
{
    fr_buffer_crea(&buf, 4, 'E');
    buf.nom_fich_escr = cad_duplica(FICHERO);
    buf.modo_escr = cad_duplica("wb");
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    fr_escribe_double(1.5, &buf);
    EXPECT_TRUE(informado("bytes_quedan >= n"));
    EXPECT_EQ(buf.bytes_escr, 0);   // not written
    EXPECT_EQ(buf.checksum_escr, 0u);
}

// The catalog of the checksum warning, its text 49 and empty ones before it.
void escribe_catalogo(const UnidadPrueba &unidad)
{
    std::string cat = le32(50);
    for (int i = 0; i < 50; i++) {
        const std::string texto = i == 49 ? "BLOQUE ESTROPEADO" : "";
        cat += '\0';
        cat += (char)(texto.size() & 0xFF);
        cat += (char)(texto.size() >> 8);
        cat += texto;
    }
    UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/LOSAS.t00"), cat);
}

TEST_F(Buffers, ChecksumEstropeadoSeAvisaYElVaciadoSigue)
{
    escribe_catalogo(unidad);
    fr_buffer_crea(&buf, 16, 'E');
    buf.nom_fich_escr = cad_duplica(FICHERO);
    buf.modo_escr = cad_duplica("wb");
    fr_escribe_ushort(7, &buf);
    buf.buf_escr[0] = 9;   // memory overwritten behind the buffer's back
    EXPECT_EXIT(fr_buffer_vacia(&buf), testing::ExitedWithCode(4),
                "BLOQUE ESTROPEADO(.|\n)*fr_calcula_checksum_escr\\(buf\\) == buf->checksum_escr");

    plat_caja_encola_respuesta(PLAT_ID_OK);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    fr_buffer_vacia(&buf);
    EXPECT_EQ(plat_caja_num_mostradas(), 2);
    EXPECT_EQ(buf.checksum_escr, 0u);
    EXPECT_EQ(buf.bytes_escritos_disco, 2);
    fr_buffer_libera(&buf);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en(RUTA)), std::string("\x09\x00", 2));
}

TEST_F(Buffers, ElRegistroDeFicherosExigeCerrarlosTodos)
{
    UnidadPrueba::escribe(unidad.en(RUTA), "x");
    FILE *f = fr_abre_fichero(FICHERO, "rb");
    fr_cierra_fichero(f);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    EXPECT_EXIT(
        {
            fr_abre_fichero(FICHERO, "rb");
            exit(0);
        },
        testing::ExitedWithCode(4), "arr_GetNumElementos\\(frAbiertos\\) == 0");
}

}  // namespace
