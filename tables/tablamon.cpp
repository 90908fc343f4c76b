// tablamon.cpp - the montage, stirrup-holder and footing tables of beams
// and footings: bars by width, with the two-list diameter set of column
// tables (the bars-only form for footings).
#define MODULO_FUENTE "tablamon (ENTPIL2)"

#include "tablamon.h"

#include "htablas.h"
#include "tabfich.h"
#include "veassert.h"

// Maps the montage, stirrup-holder and footing tables onto the shared table code as one class,
// TABLA_MONTAJE, told apart by the option bits that this function builds from three flags. Names,
// loads and saves go to the tabf_ file functions with those bits. Copying, freeing and sorting go
// to the tab_ record functions after asserting the class. The same three flags must therefore be
// given when one table is named, loaded and saved.
static int op(BOOL portaEstribos, BOOL cimentacion, BOOL zapatas)
{
    ASERTO(!zapatas || (!portaEstribos && !cimentacion));
    // Footings win over the other two flags, so a combination that fails the assertion still gives
    // TAB_ZAPATAS if execution goes on. With cimentacion and portaEstribos both set the result is
    // TAB_CIMENTACION | TAB_PORTAESTRIBOS; with no flag set it is 0.
    if (zapatas) return TAB_ZAPATAS;
    return (cimentacion ? TAB_CIMENTACION : 0) | (portaEstribos ? TAB_PORTAESTRIBOS : 0);
}

char *tablamon_nombre_fichero(uint16_t numTabla, int32_t norma, uint16_t serie, uint16_t serieEstr, BOOL portaEstribos,
                              BOOL cimentacion, BOOL zapatas)
{
    return tabf_nombre_fichero(TABLA_MONTAJE, 0, op(portaEstribos, cimentacion, zapatas), numTabla, norma, serie,
                               serieEstr);
}

char *tablamon_titulo(uint16_t numTabla, int32_t norma, uint16_t serie, uint16_t serieEstr, BOOL portaEstribos,
                      BOOL cimentacion, BOOL zapatas)
{
    return htablas_nombre_tabla(
        tablamon_nombre_fichero(numTabla, norma, serie, serieEstr, portaEstribos, cimentacion, zapatas));
}

tabla_armado_t *tablamon_carga(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                               uint16_t serieEstr, const serie_diametros_t *diamsEstr, BOOL portaEstribos,
                               BOOL cimentacion, BOOL zapatas)
{
    // Footing tables have no stirrup list, so 0 and NULL replace whatever stirrup series the
    // caller passed.
    return tabf_carga(TABLA_MONTAJE, 0, op(portaEstribos, cimentacion, zapatas), numTabla, norma, serie, diamsBarras,
                      zapatas ? 0 : serieEstr, zapatas ? NULL : diamsEstr);
}

tabla_armado_t *tablamon_carga_primera(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                       uint16_t serieEstr, const serie_diametros_t *diamsEstr, BOOL portaEstribos,
                                       BOOL cimentacion, BOOL zapatas)
{
    return tabf_carga_primera(TABLA_MONTAJE, 0, op(portaEstribos, cimentacion, zapatas), norma, serie, diamsBarras,
                              zapatas ? 0 : serieEstr, zapatas ? NULL : diamsEstr);
}

BOOL tablamon_guarda(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla, const serie_diametros_t *diamsBarras,
                     const serie_diametros_t *diamsEstr, BOOL portaEstribos, BOOL cimentacion, BOOL zapatas)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return FALSO;
    return tabf_guarda_como(tabla, TABLA_MONTAJE, 0, op(portaEstribos, cimentacion, zapatas), numTabla, norma,
                            diamsBarras, diamsEstr);
}

BOOL tablamon_graba(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diamsBarras,
                    const serie_diametros_t *diamsEstr)
{
    ASERTO_PUNTERO(fichero);
    // The tests all come before the write, and tabla is known not to be NULL when
    // tabf_entradas_validas gets it.
    if (fichero == NULL || tabla == NULL || !tabf_entradas_validas(tabla)) return FALSO;
    tabf_graba_texto(fichero, tabla, diamsBarras, diamsEstr);
    return CIERTO;
}

void tablamon_copia(tabla_armado_t *destino, const tabla_armado_t *origen)
{
    // A record of another class is caught only by this assertion; the test below stops NULL alone.
    ASERTO(destino != NULL && origen != NULL && origen->clase == TABLA_MONTAJE);
    if (destino == NULL || origen == NULL) return;
    tab_copia_en(destino, origen);
}

void tablamon_libera(tabla_armado_t *tabla)
{
    if (tabla == NULL) return;
    ASERTO(tabla->clase == TABLA_MONTAJE && tabla->nombre != NULL);
    // List and count must agree: 3 entries with a NULL list, or 0 entries with a list, fail here.
    ASERTO((tabla->lista.v != NULL) == (tabla->numEntradas != 0));
    tab_libera(tabla);
}

void tablamon_ordena(tabla_armado_t *tabla, const serie_diametros_t *diamsBarras)
{
    if (tabla == NULL) return;
    ASERTO(tabla->clase == TABLA_MONTAJE);
    tab_ordena(tabla, diamsBarras);
}
