// Tests of the row entries of a sheet's table: their text form in the
// composition file, copies, the damaged forms and the renumbering.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "array.h"
#include "comptxt.h"
#include "datotabl.h"
#include "dibufil2.h"
#include "velkstr.h"
#include "prueba_composicion.h"

namespace {

std::string graba(const dibufil2_t *d)
{
    // The entry goes through a temporary stream, so the tests compare the very text that
    // dibufil2_graba writes, tabs and line ends included.
    FILE *f = tmpfile();
    dibufil2_graba(d, f);
    std::string s = prueba_lee_flujo(f);
    fclose(f);
    return s;
}

// Reads one entry from the text; the error text in *error.
BOOL lee(const std::string &texto, dibufil2_t *d, std::string *error)
{
    FILE *f = prueba_flujo(texto);
    ctxt_t t;
    // The && keeps dibufil2_lee from running on a text that ctxt_abre did not accept; t.error is
    // read in both cases.
    BOOL ok = ctxt_abre(&t, f, "LUMBRA.EDI") && dibufil2_lee(d, &t);
    *error = t.error;
    // The message has to be copied out of t before this call ends the use of the reader.
    ctxt_cierra(&t);
    fclose(f);
    return ok;
}

// Table data with every field filled that the text form carries. The caller owns it and must
// destroy it even after handing it to dibufil2_crea_con_datos, which keeps a copy.
datotabl_t *dato_con_filas()
{
    datotabl_t *d = datotabl_crea();
    d->indice_tabla = 2;
    d->num_filas_tabla = 4;
    d->altura_filas = 0.5;
    d->NombreFicheroFilasFpl = cad_duplica("/usr/VELK/OBRA/FILAS.FPL");
    arr_AnyadirULong(d->indices_cabecera, 1);
    arr_AnyadirULong(d->indices_pie, 3);
    return d;
}

// The text of entry (3, 0, 1) with the data of dato_con_filas: the three indices; then 4 rows,
// table 2, height 0.5; then each index list as its count and its values, 1 and 1 for the header, 1
// and 3 for the footer; last the file name. A change in either place needs the same change in the
// other.
const char *const kEntradaConDatos =
    "3\t0\t1\t\n4\t2\t0.5\t\n1\t\n1\t\n1\t\n3\t\n/usr/VELK/OBRA/FILAS.FPL\t\n";

}   // namespace

TEST(FilaDeTabla, FormaDeTextoExacta)
{
    dibufil2_t *nueva = dibufil2_crea();
    EXPECT_EQ(graba(nueva), "65535\t65535\t65535\t\n0\t\n");

    datotabl_t *datos = dato_con_filas();
    dibufil2_t *d = dibufil2_crea_con_datos(3, 0, 1, datos);
    datotabl_destruye(&datos);   // the entry holds its own copy
    // the numbers stay in the "C" form whatever the user's locale
    const char *antes = setlocale(LC_NUMERIC, NULL);
    // A later setlocale may overwrite the string it returned before, so the name is copied before
    // the change.
    std::string guardado = antes != NULL ? antes : "C";
    // Spanish uses a decimal comma: a height written by the rules of this locale would read 0,5
    // and not match.
    setlocale(LC_NUMERIC, "es_ES.UTF-8");
    EXPECT_EQ(graba(d), kEntradaConDatos);
    // The locale belongs to the whole process, so it goes back before the reads below and the
    // other tests.
    setlocale(LC_NUMERIC, guardado.c_str());

    // write, read, write equal; the fresh one reads back unset
    std::string error;
    dibufil2_t *leida = dibufil2_crea();
    ASSERT_TRUE(lee(kEntradaConDatos, leida, &error)) << error;
    EXPECT_EQ(leida->indice_de_dibujo, 3u);
    EXPECT_EQ(leida->indice_poligono, 0u);
    EXPECT_EQ(leida->indice_dato, 1u);
    EXPECT_FALSE(datotabl_distintos(leida->datos, d->datos));
    EXPECT_EQ(graba(leida), kEntradaConDatos);
    // The target still holds the entry read above, so this also shows that a read replaces old
    // contents: index 3 becomes unset and the 4 rows become 0.
    ASSERT_TRUE(lee("65535\t65535\t65535\t\n0\t\n", leida, &error)) << error;
    EXPECT_EQ(leida->indice_de_dibujo, DIBUFIL2_SIN_INDICE);
    EXPECT_EQ(leida->datos->num_filas_tabla, 0u);
    EXPECT_EQ(graba(leida), "65535\t65535\t65535\t\n0\t\n");

    // a copy is deep: the original goes, the copy keeps its file name
    dibufil2_t *copia = dibufil2_duplica(d);
    dibufil2_destruye(&d);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(graba(copia), kEntradaConDatos);

    dibufil2_destruye(&copia);
    dibufil2_destruye(&leida);
    dibufil2_destruye(&nueva);
}

// The overflowing indices are chosen to look valid if cut short: 4294967296 is 2^32, which leaves
// 0 in 32 bits, and 18446744073709551617 is 2^64 + 1, which leaves 1 in 64 bits.
TEST(FilaDeTabla, EntradasDanyadasSeRechazanSinTocarLaEntrada)
{
    struct caso {
        const char *texto;
        const char *linea;   // the line the report must name
    } casos[] = {
        {"-1\t0\t0\t\n0\t\n", "línea 1"},
        {"4294967296\t0\t0\t\n0\t\n", "línea 1"},
        {"0\t18446744073709551617\t0\t\n0\t\n", "línea 1"},
        {"1\t2\t\n0\t\n", "línea 1"},             // two values
        {"1\t2\tx\t\n0\t\n", "línea 1"},
        {"1\t2\t3\t\n", nullptr},                  // cut before the table data
        {"1\t2\t3\t\n4\t2\t0.5\t\n1\t\n", "línea"},   // cut inside it
        {"", nullptr},
    };
    for (const caso &c : casos) {
        datotabl_t *datos = dato_con_filas();
        // The entry starts full, so that a read that fails halfway and had already stored
        // something would show in the text compared at the end.
        dibufil2_t *d = dibufil2_crea_con_datos(3, 0, 1, datos);
        datotabl_destruye(&datos);
        std::string error;
        EXPECT_FALSE(lee(c.texto, d, &error)) << c.texto;
        EXPECT_NE(error.find("LUMBRA.EDI"), std::string::npos) << c.texto << " -> " << error;
        if (c.linea != nullptr) {
            EXPECT_NE(error.find(c.linea), std::string::npos) << c.texto << " -> " << error;
        }
        EXPECT_EQ(graba(d), kEntradaConDatos) << c.texto;
        dibufil2_destruye(&d);
    }

    // the largest index that fits is read whole
    dibufil2_t *d = dibufil2_crea();
    std::string error;
    ASSERT_TRUE(lee("4294967295\t0\t0\t\n0\t\n", d, &error)) << error;
    EXPECT_EQ(d->indice_de_dibujo, 4294967295u);
    dibufil2_destruye(&d);
}

TEST(FilaDeTabla, RestaDibujoNuncaDaLaVuelta)
{
    struct caso {
        uint32_t antes;
        BOOL resultado;
        uint32_t despues;
    } casos[] = {
        {5, CIERTO, 4},
        {1, CIERTO, 0},
        {0, FALSO, 0},
        {DIBUFIL2_SIN_INDICE, FALSO, DIBUFIL2_SIN_INDICE},
    };
    // Index 0 has nothing below it and the unset mark is not a position; both return FALSO and
    // keep their value, while 1 still goes down to 0.
    for (const caso &c : casos) {
        dibufil2_t *d = dibufil2_crea();
        d->indice_de_dibujo = c.antes;
        EXPECT_EQ(dibufil2_resta_dibujo(d), c.resultado) << c.antes;
        EXPECT_EQ(d->indice_de_dibujo, c.despues) << c.antes;
        dibufil2_destruye(&d);
    }
}

TEST(FilaDeTabla, ArraysDePunterosCopianYLiberan)
{
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    datotabl_t *datos = dato_con_filas();
    arr_AnyadirPuntero(a, dibufil2_crea_con_datos(3, 0, 1, datos));
    arr_AnyadirPuntero(a, dibufil2_crea());
    datotabl_destruye(&datos);
    array_t *b = arr_CopiarPunteros(a, dibufil2_duplica_elemento);
    // The originals go before the copies are read, so the texts below can only come from memory
    // that the copies own.
    arr_DestruirPunteros(a, dibufil2_destruye_elemento);
    ASSERT_EQ(arr_GetNumElementos(b), 2u);
    EXPECT_EQ(graba((const dibufil2_t *)arr_GetPuntero(b, 0)), kEntradaConDatos);
    EXPECT_EQ(graba((const dibufil2_t *)arr_GetPuntero(b, 1)), "65535\t65535\t65535\t\n0\t\n");
    arr_DestruirPunteros(b, dibufil2_destruye_elemento);
}
