// tabpant.cpp - the wall and stair tables: names, titles, loading,
// writing, the records, and the check before the design uses them.
//
// Departure: a spacing of 0 would divide by zero in the spacing check; it
// is reported as a faulty entry.
#define MODULO_FUENTE "tabpant (ENTPIL2)"

#include "tabpant.h"

#include "htablas.h"
#include "tabfich.h"

#include "datmater.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Turns the table kind into the option that the tabf_ calls take. Stair tables share the class
// TABLA_PANTALLA with wall tables, so this option is what tells the two apart there.
static int op(int tipo)
{
    ASERTO(tipo == TABPANT_PANTALLAS || tipo == TABPANT_ESCALERAS);
    return tipo == TABPANT_ESCALERAS ? TAB_ESCALERAS : 0;
}

char *tabpant_nombre_fichero(uint16_t numTabla, int32_t norma, uint16_t serie, char HoV, int tipo)
{
    // The prefix test here, the one in tabpant_carga_primera and the one in op must agree;
    // otherwise a search, a title and a load would refer to different kinds of table.
    return htablas_nombre_fichero_HoV(tipo == TABPANT_ESCALERAS ? "ESC" : "PAN", HoV, numTabla, norma, serie);
}

char *tabpant_titulo(uint16_t numTabla, int32_t norma, uint16_t serie, char HoV, int tipo)
{
    // The title is looked up through the file name, so it follows any change to the naming above.
    return htablas_nombre_tabla(tabpant_nombre_fichero(numTabla, norma, serie, HoV, tipo));
}

tabla_armado_t *tabpant_carga(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                              char HoV, int tipo)
{
    return tabf_carga(TABLA_PANTALLA, HoV, op(tipo), numTabla, norma, serie, diamsBarras, 0, NULL);
}

tabla_armado_t *tabpant_carga_primera(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, char HoV,
                                      int tipo)
{
    uint16_t n = 0;
    // n is used only when the search reports a table; the load then goes through the same path as
    // a load by number.
    if (htablas_primera_tabla_HoV(tipo == TABPANT_ESCALERAS ? "ESC" : "PAN", norma, serie, HoV, &n))
        return tabpant_carga(n, norma, serie, diamsBarras, HoV, tipo);
    // The expanded text belongs to this function and is released once the warning has used it. A
    // NULL result is shown as an empty text and not released.
    char *aviso = msg_expande_entorno(tabf_texto_sin_tablas(TABLA_PANTALLA, HoV, op(tipo)));
    aviso_interno("%s", FALSO, aviso != NULL ? aviso : "");
    if (aviso != NULL) cad_libera(aviso);
    return NULL;
}

BOOL tabpant_guarda(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla, const serie_diametros_t *diamsBarras,
                    char HoV, int tipo)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return FALSO;
    ASERTO(tabla->HoV == HoV);
    return tabf_guarda_como(tabla, TABLA_PANTALLA, HoV, op(tipo), numTabla, norma, diamsBarras, NULL);
}

BOOL tabpant_graba(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diamsBarras)
{
    ASERTO_PUNTERO(fichero);
    // The entries are checked before the first write, so a refused table adds nothing to the file.
    if (fichero == NULL || tabla == NULL || !tabf_entradas_validas(tabla)) return FALSO;
    tabf_graba_texto(fichero, tabla, diamsBarras, NULL);
    return CIERTO;
}

void tabpant_copia(tabla_armado_t *destino, const tabla_armado_t *origen)
{
    ASERTO(destino != NULL && origen != NULL && origen->clase == TABLA_PANTALLA);
    if (destino == NULL || origen == NULL) return;
    tab_copia_en(destino, origen);
}

void tabpant_libera(tabla_armado_t *tabla)
{
    if (tabla == NULL) return;
    ASERTO(tabla->clase == TABLA_PANTALLA && tabla->nombre != NULL);
    // The list pointer and the count must agree: a list exists exactly when there are entries.
    ASERTO((tabla->lista.v != NULL) == (tabla->numEntradas != 0));
    tab_libera(tabla);
}

void tabpant_ordena(tabla_armado_t *tabla, const serie_diametros_t *diamsBarras)
{
    if (tabla == NULL) return;
    ASERTO(tabla->clase == TABLA_PANTALLA);
    tab_ordena(tabla, diamsBarras);
}

// CIERTO when diameter ind of steel acero may be used in walls.
static bool de_pantallas(uint16_t acero, unsigned ind)
{
    // Follows steel to series to diameter, checking each index before it is used. A broken link
    // gives false, which tabpant_comprueba_tabla treats as a wrong diameter.
    if (DatMater.acero == NULL || acero >= DatMater.numAceros) return false;
    const uint16_t s = DatMater.acero[acero].serie;
    if (DatMater.serie == NULL || s >= DatMater.numSeries) return false;
    const serie_diametros_t *sd = &DatMater.serie[s];
    return ind < sd->numDiams && sd->diam != NULL && sd->diam[ind].utilizable_en_pantallas;
}

// CIERTO means faulty, and a NULL table counts as such; a table without entries gives FALSO.
BOOL tabpant_comprueba_tabla(const tabla_armado_t *tabla, uint16_t acero, BOOL diametros, BOOL avisar, int tipo)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return CIERTO;
    const bool escaleras = tipo == TABPANT_ESCALERAS;
    for (uint16_t i = 0; i < tabla->numEntradas && tabla->lista.losas != NULL; i++) {
        const tab_ent_losas_t *e = &tabla->lista.losas[i];
        // Both groups must pass. With diametros FALSO, acero is not consulted at all.
        if (diametros && (!de_pantallas(acero, e->base.indDiam) || !de_pantallas(acero, e->ref.indDiam))) {
            if (avisar) tab_aviso(escaleras ? "#1668#" : "#1304#");
            return CIERTO;
        }
        const unsigned a = e->base.cada, b = e->ref.cada;
        // The zero tests must stay ahead of the remainders. Spacings 200 and 100 pass, since 200 %
        // 100 is 0; 150 and 100 fail, since the remainders are 50 and 100. Equal spacings pass.
        if (a == 0 || b == 0 || (a % b != 0 && b % a != 0)) {
            if (avisar) {
                // The second message code depends on whether diameters were checked too. Returning
                // at the first fault keeps it to one warning per call.
                if (escaleras) tab_aviso(diametros ? "#1667# #1666#" : "#1667# #1665#");
                else tab_aviso(diametros ? "#1351# #900#" : "#1351# #899#");
            }
            return CIERTO;
        }
    }
    return FALSO;
}
