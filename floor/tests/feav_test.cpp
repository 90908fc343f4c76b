// Tests of the beam-alignment error file: the four formats built byte by
// byte, index bounds, damaged files, and the .LEV listing.
#include "feav.h"

#include <gtest/gtest.h>

#include <cstring>

#include "prueba_ficheros_obra.h"
#include "progvar.h"

namespace {

// Little-endian builders of the file.
struct Bytes {
    std::string b;
    // Each builder returns the object itself, so that a record can be written as one chain in file
    // order.
    Bytes &u16(uint16_t v) { b += char(v & 0xFF); b += char(v >> 8); return *this; }
    Bytes &i32(int32_t v) { for (int i = 0; i < 4; i++) b += char((uint32_t)v >> (8 * i)); return *this; }
    // Copies the bytes as they lie in memory, so the result is little-endian like the integers
    // only on a little-endian machine.
    Bytes &f32(float v) { char c[4]; memcpy(c, &v, 4); b.append(c, 4); return *this; }
    Bytes &f64(double v) { char c[8]; memcpy(c, &v, 8); b.append(c, 8); return *this; }
    Bytes &u8(uint8_t v) { b += char(v); return *this; }
    Bytes &txt(const char *t) { b += t; return *this; }
    int32_t tam() const { return (int32_t)b.size(); }
};

class Feav : public PruebaFicherosObra {
protected:
    void SetUp() override
    {
        PruebaFicherosObra::SetUp();
        ruta_ = prueba_sistema_libera(feav_nombre_fichero());
        // Opening a file for writing does not create its directories, so they are made before any
        // test calls escribe().
        std::filesystem::create_directories(std::filesystem::path(ruta_).parent_path());
    }
    void escribe(const Bytes &b) { prueba_escribe_bytes(ruta_, b.b); }
    // Reads group g from an array that holds one marker record, so that
    // "left unchanged" shows.
    array_t *lee(int g, BOOL *ret = nullptr)
    {
        array_t *a = arr_Crear(0, elem_PUNTERO, 0);
        errAV_t *marca = (errAV_t *)mem_calloc(1, sizeof(errAV_t));
        marca->codigo = 99;
        arr_AnyadirPuntero(a, marca);
        // The array goes by address because the call may put another in its place. The caller gets
        // whichever one results and must free it with feav_libera_errores.
        BOOL r = feav_lee_errores_grupo(g, &a);
        if (ret) *ret = r;
        return a;
    }
    // No file built in these tests holds an error with code 99, so a list that was really read
    // cannot pass for the marker.
    static bool sin_cambios(const array_t *a)
    {
        return arr_GetNumElementos(a) == 1 && ((const errAV_t *)arr_GetPuntero(a, 0))->codigo == 99;
    }
    std::string ruta_;
};

}  // namespace

TEST_F(Feav, SinFicheroDevuelveFalso)
{
    BOOL r = CIERTO;
    array_t *a = lee(1, &r);
    EXPECT_FALSE(r);
    EXPECT_TRUE(sin_cambios(a));
    feav_libera_errores(a);
}

TEST_F(Feav, Formato3LeeSusGruposDesdeElCero)
{
    // Header, index of groups 0..2, lists of groups 0 (empty) and 2.
    Bytes b;
    b.txt("@@").u16(3).u16(2);
    // The header takes 6 bytes and the three index entries 4 each, so the first list starts at 18.
    // That list is only its count of 2 bytes, which puts the next at 20.
    const int32_t lista0 = 6 + 3 * 4, lista2 = lista0 + 2;
    b.i32(lista0).i32(0).i32(lista2);
    b.u16(0);
    b.u16(2);
    // A format 3 record takes 15 bytes: alignment and beam of 2 each, the value as an 8-byte
    // double, then code, auxiliary value and dato of 1 each.
    b.u16(1).u16(4).f64(0.125).u8(48).u8(0).u8(3);
    b.u16(2).u16(7).f64(-2.5).u8(10).u8(1).u8(0);
    escribe(b);

    BOOL r = FALSO;
    array_t *a = lee(2, &r);
    EXPECT_TRUE(r);
    ASSERT_EQ(arr_GetNumElementos(a), 2u);
    const errAV_t *e = (const errAV_t *)arr_GetPuntero(a, 0);
    EXPECT_EQ(e->alineacion, 1);
    EXPECT_EQ(e->viga, 4);
    EXPECT_EQ(e->valor, 0.125);
    EXPECT_EQ(e->codigo, 48);
    EXPECT_EQ(e->dato, 3);
    e = (const errAV_t *)arr_GetPuntero(a, 1);
    EXPECT_EQ(e->valor, -2.5);
    EXPECT_EQ(e->valorAuxiliar, 1);
    feav_libera_errores(a);

    a = lee(0);   // an empty list gives an empty array
    EXPECT_EQ(arr_GetNumElementos(a), 0u);
    feav_libera_errores(a);
    for (int g : {1, 3, 40}) {   // offset 0; past the last group present
        SCOPED_TRACE(g);
        a = lee(g);
        EXPECT_TRUE(sin_cambios(a));
        feav_libera_errores(a);
    }
}

TEST_F(Feav, FormatosAntiguosConFloatYGrupoInicial)
{
    struct Caso {
        int formato;
        int primero;   // first group of the index
    } casos[] = {{0, 1}, {1, 1}, {2, 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.formato);
        Bytes b;
        int32_t inicio = 0;
        if (c.formato != 0) {
            // Format 0 has no header: its index starts at byte 0. The others put the mark, the
            // format and the last group before it.
            b.txt("@@").u16((uint16_t)c.formato).u16(2);
            inicio = 6;
        }
        const int32_t lista = inicio + 3 * 4;
        // All three entries point to the same list, so what a group returns depends only on
        // whether the index is taken to cover it.
        b.i32(lista).i32(lista).i32(lista);
        // The older record takes 10 bytes: the value is a 4-byte float and there is no dato at the
        // end, which must therefore come out as 0. 1.5 is exact as a float, so the values can be
        // compared for equality.
        b.u16(1).u16(3).u16(9).f32(1.5f).u8(7).u8(1);
        escribe(b);
        for (int g = 0; g <= 3; g++) {
            SCOPED_TRACE(g);
            array_t *a = lee(g);
            // Format 0 gives groups 1 to 3, format 1 only 1 and 2, because its header names 2 as
            // the last group although a third entry follows, and format 2 gives 0 to 2.
            const bool dentro = g >= c.primero && g < c.primero + 3 && (c.formato == 0 || g <= 2);
            if (!dentro) {
                EXPECT_TRUE(sin_cambios(a));
            } else {
                ASSERT_EQ(arr_GetNumElementos(a), 1u);
                const errAV_t *e = (const errAV_t *)arr_GetPuntero(a, 0);
                EXPECT_EQ(e->alineacion, 3);
                EXPECT_EQ(e->viga, 9);
                EXPECT_EQ(e->valor, 1.5);
                EXPECT_EQ(e->codigo, 7);
                EXPECT_EQ(e->valorAuxiliar, 1);
                EXPECT_EQ(e->dato, 0);
            }
            feav_libera_errores(a);
        }
    }
}

TEST_F(Feav, FicherosCortosYDanados)
{
    // Six bytes that start "@@" are read as format 0: group 1's entry is the
    // first four bytes, an offset beyond the end.
    escribe(Bytes().txt("@@").u16(3).u16(9));
    // The entry's bytes 40 40 03 00, in hexadecimal, make the offset 213056 in a file of six
    // bytes.
    array_t *a = lee(1);
    EXPECT_TRUE(sin_cambios(a));
    feav_libera_errores(a);

    // A format above 3 is reported naming the file and changes nothing.
    escribe(Bytes().txt("@@").u16(4).u16(1).i32(14).i32(14).u16(0));
    std::vector<std::string> inf = prueba_informes([&] {
        a = lee(1);
    });
    EXPECT_TRUE(sin_cambios(a));
    feav_libera_errores(a);
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_NE(inf[0].find("CASA.EAV"), std::string::npos) << inf[0];

    // A count that the file cannot hold: reported, nothing read.
    escribe(Bytes().txt("@@").u16(3).u16(0).i32(10).u16(500).u16(1).u16(1));
    // The list at offset 10 announces 500 records, which would need 7500 bytes, while only 4
    // follow the count.
    inf = prueba_informes([&] { a = lee(0); });
    EXPECT_TRUE(sin_cambios(a));
    feav_libera_errores(a);
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_NE(inf[0].find("CASA.EAV"), std::string::npos);

    // Offsets past the end and negative ones.
    for (int32_t off : {1000, -8}) {
        // The file ends at byte 10, right after its only index entry, so neither offset can lead
        // to a list.
        escribe(Bytes().txt("@@").u16(3).u16(0).i32(off));
        a = lee(0);
        EXPECT_TRUE(sin_cambios(a));
        feav_libera_errores(a);
    }
}

TEST_F(Feav, ValorDeCodigoGuionEnEntradaDePlanta)
{
    Bytes b;
    b.txt("@@").u16(3).u16(0).i32(10).u16(1).u16(1).u16(1).f64(0.5).u8('-').u8(0).u8(0);
    escribe(b);
    const int modo = progEje;
    progEje = PUNIDIR;
    array_t *a = NULL;
    const auto inf = prueba_informes([&] { a = lee(0); });
    // The mode is global, so it is put back before the checks: a failed ASSERT leaves the test at
    // once and would pass the changed mode on to later tests.
    progEje = modo;
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_THAT(inf[0], Informe("feav < .2"));
    // The code '-' is reported in this mode, but its record is still delivered.
    EXPECT_EQ(arr_GetNumElementos(a), 1u);
    feav_libera_errores(a);
}

TEST_F(Feav, ListadoLev)
{
    const std::string lev = prueba_sistema("\\OBRAS\\CASA.LEV");
    feav_escribe_lev("\\OBRAS\\CASA", 2);   // no error file
    EXPECT_EQ(prueba_contenido(lev),
              "GRUPO  0: 0 Errores\r\n\r\nGRUPO  1: 0 Errores\r\n\r\nGRUPO  2: 0 Errores\r\n\r\n");

    Bytes b;
    // Group 0 has offset 0 and group 2 lies past the last group of the header; the listing still
    // shows both with 0 errors. The list of group 1 starts at 6 + 2 * 4 = 14.
    b.txt("@@").u16(3).u16(1).i32(0).i32(14);
    b.u16(2).u16(1).u16(12).f64(0.25).u8(48).u8(0).u8(2);
    // The second record has numbers of other widths, to show that the columns stay aligned, and a
    // whole value, printed as 3 without decimals.
    b.u16(11).u16(105).f64(3).u8(7).u8(0).u8(0);
    escribe(b);
    feav_escribe_lev("\\OBRAS\\CASA", 2);
    EXPECT_EQ(prueba_contenido(lev),
              "GRUPO  0: 0 Errores\r\n\r\n"
              "GRUPO  1: 2 Errores\r\n"
              "Ali:  1 Viga  12, Error 48: 0.25, 2\r\n"
              "Ali: 11 Viga 105, Error  7: 3, 0\r\n\r\n"
              "GRUPO  2: 0 Errores\r\n\r\n");
}
