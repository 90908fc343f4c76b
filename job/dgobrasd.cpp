// dgobrasd.cpp - the jobs archive of a drive and its dialog (dgobrasd.h).
#define MODULO_FUENTE "dgobrasd (ENTPIL2)"

#include "dgobrasd.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "discos.h"
#include "herram.h"
#include "listaitm.h"
#include "obramsg.h"
#include "popupitm.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "veassert.h"
#include "velkb2c.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"

// ---------------------------------------------------------------- the archive

char *dgobrasd_ruta_archivo(const char *unidad, BOOL disquete)
{
    // The diskette path is unidad followed by "\ARCHIVO.DAT"; a NULL unidad gives a path without a
    // drive. The result is a new string that the caller releases with cad_libera.
    return cad_formato("%s%s", unidad != NULL ? unidad : "", disquete ? "\\ARCHIVO.DAT" : B2C_FICHERO_AREA);
}

BOOL dgobrasd_nombre_seguro(const char *nombre)
{
    if (nombre == NULL || nombre[0] == '\0') return FALSO;
    for (const char *c = nombre; *c != '\0'; c++) {
        // Compared as unsigned so that accented letters (0x80 and up) pass; as negative chars they
        // would fall below 0x20 and be refused.
        unsigned char u = (unsigned char)*c;
        if (u < 0x20 || u == '\\' || u == '/' || u == ':' || u == '.') return FALSO;
    }
    return CIERTO;
}

// n bytes at sector s, offset o (1..256) of the area; the count read.
static size_t lee_bytes(FILE *f, uint32_t sector, uint16_t offset, unsigned char *buf, size_t n)
{
    // Offsets count from 1, hence the - 1: sector 2, offset 6 is byte 2 * 256 + 5 = 517. A failed
    // seek counts as nothing read.
    if (fseek(f, (long)sector * B2C_TAM_SECTOR + offset - 1, SEEK_SET) != 0) return 0;
    return fread(buf, 1, n, f);
}

// Works in two passes over the open area: first the directory, collecting names and base sectors,
// then one read per job for its comment. Both outputs are cleared first, so a missing or
// unreadable archive leaves the empty list, 0 and NULL.
void dgobrasd_lee_archivo_de(const char *unidad, BOOL disquete, uint16_t *nobras, obra_sd_t **obrasSD)
{
    *nobras = 0;
    *obrasSD = NULL;
    char *ruta = dgobrasd_ruta_archivo(unidad, disquete);
    if (!vdir_existe_fichero(ruta)) {
        cad_libera(ruta);
        return;
    }
    FILE *f = b2c_abre_area(ruta);
    cad_libera(ruta);
    if (f == NULL) return;
    std::vector<obra_sd_t> lista;
    unsigned char cab[16];
    if (lee_bytes(f, 0, 1, cab, sizeof cab) == sizeof cab) {
        // The header takes the place of one entry: d = 2 gives 31. The test keeps d = 0 from
        // wrapping to a huge count. As d is one byte, the list cannot exceed 255 * 16 - 1 = 4079
        // jobs, which also fits the int16_t line numbers used by the dialog.
        const uint32_t entradas = cab[1] * 16u > 0 ? cab[1] * 16u - 1 : 0;
        for (uint32_t e = 0; e < entradas; e++) {
            unsigned char d[16];
            // Entry e follows the header: byte 16 * (e + 1) of the area.
            uint32_t pos = 16u * (e + 1);
            // Entry 0 is at byte 16, so sector 0, offset 17; entry 15 is at byte 256, so sector 1,
            // offset 1.
            if (lee_bytes(f, pos / B2C_TAM_SECTOR, (uint16_t)(pos % B2C_TAM_SECTOR + 1), d, sizeof d) != sizeof d)
                break;   // the directory runs past the area's end
            // Bytes 14 and 15 are the last two characters of the name, so this keeps stored files
            // that are jobs and skips the rest.
            if (d[0] != 16 || d[1] != 0 || d[14] != 'S' || d[15] != 'D') continue;
            char nombre[DGOBRASD_LONG_NOMBRE + 1];
            memcpy(nombre, d + 8, DGOBRASD_LONG_NOMBRE);
            nombre[DGOBRASD_LONG_NOMBRE] = '\0';
            // A shorter strlen means a zero byte inside the 8 characters; such an entry is
            // skipped.
            if (strlen(nombre) != DGOBRASD_LONG_NOMBRE || !dgobrasd_nombre_seguro(nombre)) continue;
            obra_sd_t o;
            o.nombre = cad_duplica(nombre);
            o.comentario = NULL;
            // Bytes 0x01 0x2C give sector 300.
            o.sector = (uint16_t)(d[2] << 8 | d[3]);
            lista.push_back(o);
        }
    }
    for (obra_sd_t &o : lista) {
        unsigned char t[128];
        // A read cut short by the end of the area still yields the characters it got, and a failed
        // one yields an empty comment. The comment is therefore a string and not NULL, which the
        // sort relies on.
        size_t n = lee_bytes(f, o.sector + 1u, 6, t, sizeof t);
        char c[DGOBRASD_LONG_COMENTARIO + 1];
        size_t k = 0;
        while (k < n && k < DGOBRASD_LONG_COMENTARIO && t[k] != '\0') {
            c[k] = (char)t[k];
            k++;
        }
        c[k] = '\0';
        o.comentario = cad_duplica(c);
    }
    b2c_cierra_area();
    if (lista.empty()) return;
    *nobras = (uint16_t)std::min<size_t>(lista.size(), UINT16_MAX);
    *obrasSD = (obra_sd_t *)mem_malloc(sizeof(obra_sd_t) * *nobras);
    // The records are copied with their pointers, so ownership of the strings passes to the array.
    for (uint16_t i = 0; i < *nobras; i++) (*obrasSD)[i] = lista[i];
    for (size_t i = *nobras; i < lista.size(); i++) {
        cad_libera(lista[i].nombre);
        cad_libera(lista[i].comentario);
    }
}

// Frees the strings and the array but cannot clear the caller's variables; the dialog code resets
// s_nobras and s_obras itself after each call.
void dgobrasd_libera_lista(uint16_t nobras, obra_sd_t *obrasSD)
{
    ASERTO((obrasSD != NULL) == (nobras > 0));
    for (uint16_t i = 0; obrasSD != NULL && i < nobras; i++) {
        cad_libera(obrasSD[i].nombre);
        if (obrasSD[i].comentario != NULL) cad_libera(obrasSD[i].comentario);
    }
    if (obrasSD != NULL) mem_free(obrasSD);
}

// Returns a negative, zero or positive value like strcmp. The closing zero sorts lowest, so "AB"
// comes before "abc". The unsigned char casts are needed because toupper is undefined for negative
// values.
static int compara_sin_caso(const char *a, const char *b)
{
    for (;; a++, b++) {
        int x = toupper((unsigned char)*a), y = toupper((unsigned char)*b);
        if (x != y || x == 0) return x - y;
    }
}

void dgobrasd_ordena(uint16_t nobras, obra_sd_t *obrasSD, BOOL por_nombre)
{
    if (obrasSD == NULL) return;
    // Being stable, the sort leaves jobs equal in both keys in the order they had. Only the
    // records move; the strings stay where they are.
    std::stable_sort(obrasSD, obrasSD + nobras, [por_nombre](const obra_sd_t &a, const obra_sd_t &b) {
        int c1 = compara_sin_caso(a.comentario, b.comentario), n1 = compara_sin_caso(a.nombre, b.nombre);
        if (por_nombre) return n1 != 0 ? n1 < 0 : c1 < 0;
        return c1 != 0 ? c1 < 0 : n1 < 0;
    });
}

// ---------------------------------------------------------------- the dialog

static dsc_tabla_unidades_t s_unidades;   // the drives while the dialog is open
// -1 stands for no selection, which makes unidad_seleccionada fall back to the current drive.
static int16_t s_posUnidad = -1;          // the selected drive's position
// Kept after the dialog closes, as is s_disquete, so the caller can still ask which drive the
// chosen job is on.
static char s_unidad[3] = "";             // "X:" of the drive chosen last
static BOOL s_disquete = FALSO;
static uint16_t s_nobras = 0;
static obra_sd_t *s_obras = NULL;
static int16_t s_linea = 0;
static int16_t s_orden = DGOBRASD_POR_COMENTARIO;
static qdlog s_dlg = NULL;
static dlg_func_t s_funcPrueba = NULL;

static BOOL es_disquete(int32_t tipo) { return tipo >= DSC_360K && tipo <= DSC_2880K ? CIERTO : FALSO; }

const char *dgobrasd_unidad(void) { return s_unidad; }
BOOL dgobrasd_es_disquete(void) { return s_disquete; }
uint16_t dgobrasd_num_obras(void) { return s_nobras; }
// A negative line cast to uint16_t becomes a large index and so also gives NULL.
const obra_sd_t *dgobrasd_obra(uint16_t i) { return i < s_nobras ? &s_obras[i] : NULL; }
void dgobrasd_pon_funcion_dialogo(dlg_func_t func) { s_funcPrueba = func; }

// The selected drive, or the current drive before the dialog has a table.
static void unidad_seleccionada(void)
{
    if (s_posUnidad >= 0 && s_posUnidad < (int16_t)s_unidades.numDiscos) {
        const dsc_unidad_t *d = &s_unidades.discos[s_posUnidad];
        dsc_nombre_unidad(d, s_unidad);
        s_disquete = es_disquete(d->tipo);
        return;
    }
    char *actual = vdir_directorio_actual();
    if (actual != NULL && isalpha((unsigned char)actual[0]) && actual[1] == ':') {
        s_unidad[0] = (char)toupper((unsigned char)actual[0]);
        s_unidad[1] = ':';
        s_unidad[2] = '\0';
    } else {
        // Reached when the current directory has no drive letter, as with a network path.
        snprintf(s_unidad, sizeof s_unidad, "C:");
    }
    if (actual != NULL) cad_libera(actual);
    s_disquete = FALSO;
}

void dgobrasd_lee_archivo(uint16_t *nobras, obra_sd_t **obrasSD)
{
    unidad_seleccionada();
    dgobrasd_lee_archivo_de(s_unidad, s_disquete, nobras, obrasSD);
}

static void *dato_obra(int16_t, int16_t lin, int16_t col)
{
    // One static buffer serves every cell, so each call overwrites the text returned by the
    // previous one.
    static char celda[LI_MAX_TEXTO + 1];
    const obra_sd_t *o = dgobrasd_obra((uint16_t)lin);
    if (o == NULL) celda[0] = '\0';
    else snprintf(celda, sizeof celda, "%s", col == 0 ? o->nombre : o->comentario);
    return celda;
}

static void muestra_lista(void)
{
    // With no dialog open there is nothing to draw, so sorting and changing drive also work
    // without one.
    if (s_dlg == NULL) return;
    qitem lista = dlg_GetItem(s_dlg, DGOBRASD_LISTA);
    li_DefineLineas(lista, (int16_t)s_nobras, dato_obra, NULL);
    if (s_nobras > 0) li_SetCeldaActual(lista, s_linea, 0);
}

void dgobrasd_pulsa_orden(int16_t item)
{
    s_orden = item == DGOBRASD_POR_NOMBRE ? DGOBRASD_POR_NOMBRE : DGOBRASD_POR_COMENTARIO;
    dgobrasd_ordena(s_nobras, s_obras, s_orden == DGOBRASD_POR_NOMBRE);
    s_linea = 0;
    if (s_dlg != NULL) dlg_MarcaRadioId(s_dlg, s_orden);
    muestra_lista();
}

void dgobrasd_cambia_unidad(int16_t pos)
{
    if (pos < 0 || pos >= (int16_t)s_unidades.numDiscos) return;
    // Must be set before the read below, which takes the drive from s_posUnidad.
    s_posUnidad = pos;
    dgobrasd_libera_lista(s_nobras, s_obras);
    s_nobras = 0;
    s_obras = NULL;
    dgobrasd_lee_archivo(&s_nobras, &s_obras);
    dgobrasd_pulsa_orden(DGOBRASD_POR_COMENTARIO);   // sorted by comment, the cursor on the first line
}

void dgobrasd_pon_linea(int16_t linea)
{
    if (linea >= 0 && linea < (int16_t)s_nobras) s_linea = linea;
}

static int16_t item_lista(qdlog, qitem it, qevt)
{
    qlista l = li_Lista(it);
    if (l != NULL) dgobrasd_pon_linea(l->edlin);
    return 1;
}
static void doble_obra(qdlog, qitem, int16_t lin, int16_t)
{
    // The line is stored before closing, since the result 1 makes dgobrasd_dialogo return the job
    // at s_linea.
    dgobrasd_pon_linea(lin);
    dlg_TerminaDlog(1);
}
static int16_t item_orden(qdlog, qitem it, qevt)
{
    dgobrasd_pulsa_orden(it->id);
    return 0;
}
static int16_t item_unidad(qdlog q, qitem, qevt)
{
    dgobrasd_cambia_unidad(pop_GetSeleccion(q, DGOBRASD_UNIDADES));
    return 0;
}

const char *dgobrasd_dialogo(void)
{
    // The previous list is freed here and not on closing, because the name returned by the last
    // run points into it. That name is invalid from this point on.
    dgobrasd_libera_lista(s_nobras, s_obras);
    s_nobras = 0;
    s_obras = NULL;
    s_linea = 0;
    dsc_lee_unidades(&s_unidades);
    // s_posUnidad is still -1 here, so this sets s_unidad from the current directory; the loop
    // below then looks up that letter in the table. If it is not found, the position stays -1 and
    // the read uses the current drive.
    unidad_seleccionada();   // the current drive
    s_posUnidad = -1;
    for (uint16_t i = 0; i < s_unidades.numDiscos; i++) {
        char t[3];
        dsc_nombre_unidad(&s_unidades.discos[i], t);
        if (toupper((unsigned char)t[0]) == s_unidad[0]) s_posUnidad = (int16_t)i;
    }
    dgobrasd_lee_archivo(&s_nobras, &s_obras);
    s_orden = DGOBRASD_POR_COMENTARIO;
    dgobrasd_ordena(s_nobras, s_obras, FALSO);

    s_dlg = res_LeeDialogo(OBRAMSG_BASE, DGOBRASD_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO(s_dlg != NULL);
    int16_t r = 0;
    if (s_dlg != NULL) {
        qitem lista = dlg_GetItem(s_dlg, DGOBRASD_LISTA);
        li_SetFuncDobleClic(lista, doble_obra);
        dlg_SetFuncItem(lista, item_lista);
        for (int16_t id = DGOBRASD_POR_NOMBRE; id <= DGOBRASD_POR_COMENTARIO; id++)
            dlg_SetFuncItem(dlg_GetItem(s_dlg, id), item_orden);
        std::vector<std::string> nombres;
        for (uint16_t i = 0; i < s_unidades.numDiscos; i++) {
            char t[3];
            dsc_nombre_unidad(&s_unidades.discos[i], t);
            nombres.push_back(t);
        }
        // Pointers are taken only once nombres is complete, as a growing vector moves its strings
        // and would leave earlier pointers dangling.
        std::vector<const char *> p;
        for (const std::string &s : nombres) p.push_back(s.c_str());
        if (!p.empty())
            h_LlenaPopUp(s_dlg, dlg_GetItem(s_dlg, DGOBRASD_UNIDADES), p.data(), (int16_t)p.size(),
                         s_posUnidad < 0 ? 0 : s_posUnidad, 4, (int16_t)std::min<size_t>(p.size(), 8));
        dlg_SetFuncItem(dlg_GetItem(s_dlg, DGOBRASD_UNIDADES), item_unidad);
        // The environment's diskette picture, when it is installed; the
        // dialog works without it.
        qitem imagen = dlg_GetItem(s_dlg, DGOBRASD_DISQUETE);
        if (imagen != NULL && vdir_existe_fichero(DGOBRASD_IMAGEN)) h_BotonImagen(s_dlg, imagen, DGOBRASD_IMAGEN, NULL, 0);
        if (imagen != NULL) dlg_HabilitaItem(imagen, FALSO);
        dlg_MarcaRadioId(s_dlg, s_orden);
        muestra_lista();
        if (s_funcPrueba != NULL) dlg_SetFuncDlog(s_dlg, s_funcPrueba);
        r = dlg_EjecutaDlog(s_dlg);
        dlg_LiberaDlog(s_dlg);
        // Cleared so that later calls to muestra_lista do not touch the freed dialog.
        s_dlg = NULL;
    }
    dsc_libera_unidades(&s_unidades);
    // The table is gone, so the position must not index it any more.
    s_posUnidad = -1;
    // r is still 0 if the dialog could not be loaded, which is then treated as a cancel.
    if (r != 1 || s_nobras == 0) return NULL;
    ASERTO_TEXTO(s_linea >= 0 && s_linea < (int16_t)s_nobras, "num < nobras");
    if (s_linea < 0 || s_linea >= (int16_t)s_nobras) return NULL;
    return s_obras[s_linea].nombre;
}
