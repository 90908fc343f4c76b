// Tests of the archive file: a small archive built byte by byte (a
// directory with an entry of another kind before the sub-files, two
// sub-files of two sectors' distance), every conversion read from and written
// to known bytes, the bounds of a field, and the stops for a missing
// sub-file or a directory the file does not hold.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkb2c.h"

namespace {

const int SECTOR_OPCION = 2;     // first sector of "OPCION  "
const int SECTOR_SISMO = 4;      // first sector of "SISMO   "

// Six sectors: the directory (one sector), then the data.
std::string archivo(int sectores_directorio = 1)
{
    std::string a(6 * 256, '\0');
    a[1] = char(sectores_directorio);
    auto entrada = [&](int i, int tipo, int sector, int segundo, const char *nombre) {
        char *e = &a[16 * i];
        e[0] = char(tipo);
        e[2] = char(sector >> 8);
        e[3] = char(sector & 0xFF);
        e[4] = char(segundo >> 8);
        e[5] = char(segundo & 0xFF);
        memcpy(e + 8, nombre, 8);
    };
    entrada(1, 32, 5, 0, "OPCION  ");   // another kind of entry: skipped
    entrada(2, 16, SECTOR_OPCION, 0x1234, "OPCION  ");
    entrada(3, 16, SECTOR_SISMO, 7, "SISMO   ");
    return a;
}

// The placeholder catalog for the warnings.
class Archivo : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        UnidadPrueba::escribe(ruta_sistema(), archivo());
    }
    void TearDown() override
    {
        b2c_cierra_area();
        PruebaCatalogo::TearDown();
    }
    std::string ruta_sistema() const { return unidad.en("USR/VELK/ARCHIVO/ARCHIVO.DAT").string(); }
    // The bytes of the archive file at (sector, offset), read from disk.
    std::string bytes(int sector, int offset, size_t n)
    {
        fflush(b2c_area());
        return UnidadPrueba::lee(ruta_sistema()).substr(size_t(sector) * 256 + offset - 1, n);
    }
    void pon_bytes(int sector, int offset, const std::string &b)
    {
        FILE *f = b2c_area();
        fseek(f, sector * 256 + offset - 1, SEEK_SET);
        fwrite(b.data(), 1, b.size(), f);
        fflush(f);
    }
    void abre_opcion()
    {
        b2c_abre_area(B2C_FICHERO_AREA);
        ASSERT_EQ(b2c_selecciona_fichero("OPCION  "), SECTOR_OPCION);
    }
};

// ---------------------------------------------------------------- the directory

TEST_F(Archivo, SeleccionPorNombreYBases)
{
    FILE *f = b2c_abre_area(B2C_FICHERO_AREA);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(b2c_area(), f);

    uint16_t primero = 0, segundo = 0;
    b2c_busca_fichero(f, "OPCION  ", &primero, &segundo);
    EXPECT_EQ(primero, SECTOR_OPCION);
    EXPECT_EQ(segundo, 0x1234);
    EXPECT_EQ(ftell(f), SECTOR_OPCION * 256);

    EXPECT_EQ(b2c_selecciona_fichero("SISMO   "), SECTOR_SISMO);
    EXPECT_STREQ(b2c_nombre_fichero(), "SISMO   ");
    pon_bytes(SECTOR_SISMO, 1, "\x07");
    pon_bytes(SECTOR_SISMO + 1, 11, "\x09");
    int16_t v = 0;
    b2c_lee_dato(&v, 0, 1, 1, B2C_SHORT);
    EXPECT_EQ(v, 7);

    // A record further on: the bases move, field positions stay relative.
    b2c_fija_sector_base(1);
    b2c_fija_offset_base(10);
    b2c_lee_dato(&v, 0, 1, 1, B2C_SHORT);
    EXPECT_EQ(v, 9);
    b2c_restaura_bases();
    b2c_lee_dato(&v, 0, 1, 1, B2C_SHORT);
    EXPECT_EQ(v, 7);

    // A sub-file selected by its sector has no name.
    b2c_selecciona_sector(SECTOR_SISMO + 1);
    EXPECT_STREQ(b2c_nombre_fichero(), "");
    b2c_lee_dato(&v, 0, 11, 1, B2C_SHORT);
    EXPECT_EQ(v, 9);

    // A second archive while one is open is refused.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(b2c_abre_area(B2C_FICHERO_AREA), f);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
    b2c_cierra_area();
    EXPECT_EQ(b2c_area(), nullptr);
}

TEST_F(Archivo, SubficheroQueNoEsta)
{
    b2c_abre_area(B2C_FICHERO_AREA);
    EXPECT_EXIT(b2c_selecciona_fichero("CARGAS  "), testing::ExitedWithCode(4),
                "No se encuentra el fichero CARGAS   dentro del area");
}

TEST_F(Archivo, DirectorioMayorQueElFichero)
{
    // The header announces 200 directory sectors in a file of six.
    UnidadPrueba::escribe(ruta_sistema(), archivo(200));
    b2c_abre_area(B2C_FICHERO_AREA);
    EXPECT_EXIT(b2c_selecciona_fichero("SISMO   "), testing::ExitedWithCode(4), "ARCHIVO.DAT");
}

// ---------------------------------------------------------------- reading

TEST_F(Archivo, LecturaDeCadaTipo)
{
    abre_opcion();
    struct Caso {
        uint8_t tipo;
        uint32_t ancho;
        std::string almacenado;
        double esperado;   // every value but the strings, as a double
    } casos[] = {
        {B2C_SHORT, 2, std::string("\x01\x02", 2), 258},
        {B2C_SHORT, 1, "\xFE", 254},
        {B2C_SHORT, 2, "\xFF\xFE", -2},
        {B2C_TEXTO_SHORT, 5, std::string("123\0\x7F", 5), 123},
        {B2C_TEXTO_SHORT, 3, "-45", -45},
        {B2C_TEXTO_DOUBLE, 8, std::string("  2.5e1\0", 8), 25},
        {B2C_CENTESIMAS, 2, std::string("\x00\x7B", 2), 1.23},
        {B2C_CENTESIMAS, 1, "\xC8", 2.0},
        {B2C_SN, 1, "s", 1}, {B2C_SN, 1, "N", 0},
        {B2C_DIGITO, 1, "7", 7},
        {B2C_DOUBLE, 2, std::string("\x10\x00", 2), 4096},
        {B2C_LONG, 2, std::string("\xFF\xFF", 2), 65535},
        {B2C_TEXTO_LONG, 10, std::string("2000000000", 10), 2000000000},
    };
    int offset = 1;
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "tipo " << int(c.tipo) << " ancho " << c.ancho);
        pon_bytes(SECTOR_OPCION, offset, c.almacenado);
        double leido = -1;
        int16_t s = -1;
        int32_t l = -1;
        char ch = -1;
        switch (c.tipo) {
        case B2C_SHORT: case B2C_TEXTO_SHORT: case B2C_SN:
            b2c_lee_dato(&s, 0, uint16_t(offset), c.ancho, c.tipo);
            leido = s;
            break;
        case B2C_LONG: case B2C_TEXTO_LONG:
            b2c_lee_dato(&l, 0, uint16_t(offset), c.ancho, c.tipo);
            leido = l;
            break;
        case B2C_DIGITO:
            b2c_lee_dato(&ch, 0, uint16_t(offset), c.ancho, c.tipo);
            leido = ch;
            break;
        default:
            b2c_lee_dato(&leido, 0, uint16_t(offset), c.ancho, c.tipo);
            break;
        }
        EXPECT_DOUBLE_EQ(leido, c.esperado);
        offset += int(c.ancho);
    }

    // Texts: padded text loses its trailing blanks, plain characters are
    // taken whole; raw bytes are copied as they stand.
    char texto[16];
    pon_bytes(SECTOR_OPCION, 100, "ABC     ");
    b2c_lee_dato(texto, 0, 100, 8, B2C_CADENA_BLANCOS);
    EXPECT_STREQ(texto, "ABC");
    b2c_lee_dato(texto, 0, 100, 8, B2C_CADENA);
    EXPECT_STREQ(texto, "ABC     ");
    unsigned char crudo[3];
    pon_bytes(SECTOR_OPCION, 120, std::string("\x00\xAA\x55", 3));
    b2c_lee_dato(crudo, 0, 120, 3, B2C_BYTES);
    EXPECT_EQ(crudo[0], 0x00);
    EXPECT_EQ(crudo[1], 0xAA);
    EXPECT_EQ(crudo[2], 0x55);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // Types with no reading, and a flag of no meaning, are internal errors.
    for (int i = 0; i < 3; i++) plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    int16_t s = 5;
    pon_bytes(SECTOR_OPCION, 130, "X");
    b2c_lee_dato(&s, 0, 130, 1, B2C_SN);
    b2c_lee_dato(&s, 0, 130, 1, B2C_NINGUNO);
    b2c_lee_dato(&s, 0, 130, 1, 13);
    EXPECT_EQ(s, 5);
    EXPECT_EQ(plat_caja_num_mostradas(), 3);
}

// ---------------------------------------------------------------- writing

TEST_F(Archivo, EscrituraDeCadaTipo)
{
    abre_opcion();
    // Each field is written between two marker bytes that must survive.
    struct Caso {
        uint8_t tipo;
        uint32_t ancho;
        double valor;           // numbers
        const char *texto;      // strings (NULL for numbers)
        std::string almacenado;
    } casos[] = {
        {B2C_SHORT, 2, 258, NULL, std::string("\x01\x02", 2)},
        {B2C_SHORT, 2, -2, NULL, "\xFF\xFE"},
        {B2C_SHORT, 1, 200, NULL, "\xC8"},
        {B2C_SHORT, 1, 511, NULL, "\xFF"},                              // the low byte
        {B2C_SHORT, 1, -2, NULL, "\xFE"},
        {B2C_SHORT, 1, 300, NULL, "\x2C"},
        {B2C_TEXTO_SHORT, 5, 42, NULL, std::string("42\0\0\0", 5)},
        {B2C_TEXTO_SHORT, 3, 123, NULL, "123"},
        {B2C_CENTESIMAS, 2, 1.23, NULL, std::string("\x00\x7B", 2)},
        {B2C_CENTESIMAS, 2, 0.29, NULL, std::string("\x00\x1D", 2)},    // not 28
        {B2C_CENTESIMAS, 2, 1.239, NULL, std::string("\x00\x7B", 2)},   // truncated, not 124
        {B2C_CENTESIMAS, 2, 1.2399999, NULL, std::string("\x00\x7B", 2)},
        {B2C_CENTESIMAS, 2, 300.7, NULL, std::string("\x75\x76", 2)},   // 30070, not 30069
        {B2C_CENTESIMAS, 1, 2.55, NULL, "\xFF"},
        {B2C_CENTESIMAS, 2, 0.0, NULL, std::string("\x00\x00", 2)},
        {B2C_SN, 1, 1, NULL, "S"},
        {B2C_SN, 1, 0, NULL, "N"},
        {B2C_DIGITO, 1, 4, NULL, "4"},
        {B2C_DOUBLE, 2, 299.6, NULL, std::string("\x01\x2B", 2)},     // truncated
        {B2C_DOUBLE, 2, 300.7, NULL, std::string("\x01\x2C", 2)},
        {B2C_DOUBLE, 1, 255.9, NULL, "\xFF"},
        {B2C_DOUBLE, 2, 0.99999, NULL, std::string("\x00\x00", 2)},
        {B2C_TEXTO_LONG, 12, -2000000000, NULL, std::string("-2000000000\0", 12)},
        {B2C_CADENA, 4, 0, "AB", std::string("AB\0\0", 4)},
        {B2C_CADENA, 2, 0, "ABCD", "AB"},
        {B2C_CADENA_BLANCOS, 4, 0, "AB", "AB  "},
        {B2C_BYTES, 2, 0, "\x7F\x80", "\x7F\x80"},
    };
    int offset = 2;
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "tipo " << int(c.tipo) << " valor " << c.valor);
        pon_bytes(SECTOR_OPCION, offset - 1, std::string(c.ancho + 2, '#'));
        int16_t s = int16_t(c.valor);
        int32_t l = int32_t(c.valor);
        char ch = char(c.valor);
        double d = c.valor;
        void *valor = &d;
        // A string value lives in a block of its own length, so that reading
        // past its end would be caught.
        std::string propio = c.texto != NULL ? c.texto : "";
        std::vector<char> bloque(propio.begin(), propio.end());
        bloque.push_back('\0');
        switch (c.tipo) {
        case B2C_SHORT: case B2C_TEXTO_SHORT: case B2C_SN: valor = &s; break;
        case B2C_TEXTO_LONG: valor = &l; break;
        case B2C_DIGITO: valor = &ch; break;
        case B2C_CADENA: case B2C_CADENA_BLANCOS: case B2C_BYTES: valor = bloque.data(); break;
        default: break;
        }
        b2c_graba_dato(valor, 0, uint16_t(offset), c.ancho, c.tipo);
        EXPECT_EQ(bytes(SECTOR_OPCION, offset - 1, c.ancho + 2), "#" + c.almacenado + "#");
        offset += int(c.ancho) + 2;
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Archivo, ValoresQueNoCabenEnElCampo)
{
    abre_opcion();
    // The value is reported, then the nearest one the field holds is
    // written, and never a byte past the field.
    struct Caso {
        uint8_t tipo;
        uint32_t ancho;
        double valor;
        const char *texto;
        std::string almacenado;
    } casos[] = {
        {B2C_CENTESIMAS, 2, -0.001, NULL, std::string("\x00\x00", 2)},
        {B2C_DOUBLE, 1, -0.5, NULL, std::string("\x00", 1)},
        {B2C_DOUBLE, 1, 256.0, NULL, "\xFF"},
        {B2C_CENTESIMAS, 1, 7.0, NULL, "\xFF"},
        {B2C_CENTESIMAS, 2, -0.5, NULL, std::string("\x00\x00", 2)},
        {B2C_CENTESIMAS, 2, 1000.0, NULL, "\xFF\xFF"},
        {B2C_DOUBLE, 2, 1e9, NULL, "\xFF\xFF"},
        {B2C_TEXTO_SHORT, 3, 12345, NULL, "999"},
        {B2C_TEXTO_SHORT, 3, -1234, NULL, "-99"},
        {B2C_TEXTO_LONG, 4, 123456, NULL, "9999"},
        {B2C_DIGITO, 1, 12, NULL, "9"},
        {B2C_CADENA_BLANCOS, 4, 0, "ABCDEF", "ABCD"},
    };
    int offset = 2;
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "tipo " << int(c.tipo) << " valor " << c.valor);
        plat_caja_reinicia();
        pon_bytes(SECTOR_OPCION, offset - 1, std::string(c.ancho + 2, '#'));
        int16_t s = int16_t(c.valor);
        int32_t l = int32_t(c.valor);
        char ch = char(c.valor);
        double d = c.valor;
        void *valor = &d;
        switch (c.tipo) {
        case B2C_SHORT: case B2C_TEXTO_SHORT: valor = &s; break;
        case B2C_TEXTO_LONG: valor = &l; break;
        case B2C_DIGITO: valor = &ch; break;
        case B2C_CADENA_BLANCOS: valor = const_cast<char *>(c.texto); break;
        default: break;
        }
        plat_caja_encola_respuesta(PLAT_ID_OMITIR);
        b2c_graba_dato(valor, 0, uint16_t(offset), c.ancho, c.tipo);
        EXPECT_EQ(plat_caja_num_mostradas(), 1);
        EXPECT_EQ(bytes(SECTOR_OPCION, offset - 1, c.ancho + 2), "#" + c.almacenado + "#");
        offset += int(c.ancho) + 2;
    }

    // Conversions with no writing write nothing.
    plat_caja_reinicia();
    pon_bytes(SECTOR_OPCION, 200, "####");
    int16_t dos = 2;
    double d = 1.5;
    int32_t l = 1;
    for (int i = 0; i < 4; i++) plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    b2c_graba_dato(&dos, 0, 201, 1, B2C_SN);
    b2c_graba_dato(&d, 0, 201, 2, B2C_TEXTO_DOUBLE);
    b2c_graba_dato(&l, 0, 201, 2, B2C_LONG);
    b2c_graba_dato(&l, 0, 201, 2, B2C_NINGUNO);
    EXPECT_EQ(plat_caja_num_mostradas(), 4);
    EXPECT_EQ(bytes(SECTOR_OPCION, 200, 4), "####");
}

TEST_F(Archivo, LimitesDelCampo)
{
    abre_opcion();
    pon_bytes(SECTOR_OPCION + 1, 1, "\x11");
    pon_bytes(SECTOR_OPCION, 256, "\x22");
    int16_t v = 0;
    b2c_lee_dato(&v, 0, 256, 1, B2C_SHORT);   // the last byte of the sector
    EXPECT_EQ(v, 0x22);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    struct Caso {
        uint16_t offset;
        uint32_t bytes;
        const char *aserto;
    } casos[] = {
        {256, 2, "_OffBase + dato->offset + dato->bytes - 1 <= 256"},
        {0, 1, "_OffBase + dato->offset != 0"},
        {1, 0, "dato->bytes != 0"},
        {1, 300, "_OffBase + dato->offset + dato->bytes - 1 <= 256"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.aserto);
        plat_caja_reinicia();
        plat_caja_encola_respuesta(PLAT_ID_OMITIR);
        plat_caja_encola_respuesta(PLAT_ID_OMITIR);
        v = 5;
        b2c_lee_dato(&v, 0, c.offset, c.bytes, B2C_SHORT);
        int16_t w = 0x3333;
        b2c_graba_dato(&w, 0, c.offset, c.bytes, B2C_SHORT);
        EXPECT_EQ(v, 5);
        ASSERT_EQ(plat_caja_num_mostradas(), 2);
        EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find(c.aserto), std::string::npos);
    }
    EXPECT_EQ(bytes(SECTOR_OPCION, 256, 2), "\x22\x11");   // nothing written across

    // A sector base past the last sector, and a field without a selection.
    plat_caja_reinicia();
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    b2c_fija_sector_base(65535);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    b2c_lee_dato(&v, 65535, 1, 1, B2C_SHORT);
    b2c_deselecciona();
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    b2c_lee_dato(&v, 0, 1, 1, B2C_SHORT);
    ASSERT_EQ(plat_caja_num_mostradas(), 3);
    EXPECT_NE(std::string(plat_caja_mostrada(1)->texto).find("_SectBase + dato->sector <= 65535"),
              std::string::npos);
    EXPECT_NE(std::string(plat_caja_mostrada(2)->texto).find("_psfichero != 0"), std::string::npos);
    EXPECT_EQ(v, 5);
}

TEST(ArchivoBytes, InvierteBytes)
{
    EXPECT_EQ(invierte_bytes_ushort(0x1234), 0x3412);
    EXPECT_EQ(invierte_bytes_ushort(0x00FF), 0xFF00);
}

}  // namespace
