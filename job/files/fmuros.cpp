// fmuros.cpp - the walls file MUROS.DAT and the body of walls of old main
// job files.
#define MODULO_FUENTE "fmuros (ENTPIL2)"

#include "fmuros.h"

#include <cerrno>
#include <cfloat>
#include <cstring>
#include <unistd.h>

#include "murlee.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// Smallest number of bytes a stored wall takes in any format, and a stored
// floor record; the counts read are checked against them.
#define BYTES_MIN_MURO 68u
// A plain floor record in lee_muro is three doubles, a 16-bit code and a one-byte BOOL: 3 x 8 + 2
// + 1 = 27. Type letters make a record longer, so 27 is a lower bound for both forms of the file.
#define BYTES_PLANTA 27u
#define LETRA_FORMATO 'u'   // the type letter of the u16 format number

// While this is NULL, graba_fichero calls the system's rename.
static fmur_renombra_t s_renombra = NULL;

void fmur_pon_renombra(fmur_renombra_t renombra) { s_renombra = renombra; }

// ---------------------------------------------------------------- one wall

static void zapata(arm_zapata_corrida_t *a, FILE *f, BOOL grabar)
{
    // The same calls serve reading and writing, grabar giving the direction, so their order is the
    // stored order. Moving one changes both directions at once and leaves files already written
    // unreadable.
    bin_ushort(&a->aceroTrans, f, grabar);
    bin_ushort(&a->diamTrans, f, grabar);
    bin_double(&a->sepTransversal, f, grabar);
    bin_double(&a->patillaIzquierda, f, grabar);
    bin_double(&a->patillaDerecha, f, grabar);
    bin_ushort(&a->aceroLong, f, grabar);
    bin_ushort(&a->diamLong, f, grabar);
    bin_ushort(&a->nBarrasLong, f, grabar);
}

// The structures keep these codes in 32 bits and the file in 16. Writing stores the low 16 bits,
// so a value has to lie in 0 to 65535 to come back unchanged: -1 would return as 65535.
static void u16_de_i32(int32_t *v, FILE *f, BOOL grabar)
{
    uint16_t u = (uint16_t)*v;
    bin_ushort(&u, f, grabar);
    if (!grabar) *v = u;
}

static void graba_muro(muro_t *m, FILE *f)
{
    const BOOL g = CIERTO;
    u16_de_i32(&m->tipo, f, g);
    u16_de_i32(&m->tipo_cimentacion, f, g);
    // No flag is stored for this block: lee_muro decides from tipo_cimentacion whether to read it.
    // The pointer has to be set exactly for the kinds MURO_VIGA_CIMENTACION to
    // MURO_SIN_VINCULACION_EXTERIOR, or everything after it is read out of step.
    if (m->cimentacion != NULL) {
        cimentacion_muro_t *c = m->cimentacion;
        bin_double(&c->vueloIzquierda, f, g);
        bin_double(&c->vueloDerecha, f, g);
        bin_double(&c->canto, f, g);
        bin_double(&c->tensionAdmisible, f, g);
        bin_double(&c->moduloBalasto, f, g);
        u16_de_i32(&c->estado_calculo, f, g);
        bin_graba_bool(c->arm_zapata_corrida != NULL ? CIERTO : FALSO, f);
        if (c->arm_zapata_corrida != NULL) zapata(c->arm_zapata_corrida, f, g);
    }
    bin_ushort(&m->gpi, f, g);
    bin_ushort(&m->gpf, f, g);
    bin_ushort(&m->primeraPlanta, f, g);
    bin_ushort(&m->numPlantas, f, g);
    // The floor count goes out three times: as numPlantas, as this 32-bit list length and again
    // after the floors. lee_muro compares them and raises the read error when they differ.
    bin_graba_ulong(m->numPlantas, f);
    for (uint16_t k = 0; k < m->numPlantas; k++) {
        datos_planta_muro_t *p = &m->datosPlantas[k];
        bin_double(&p->anchoIzq, f, g);
        bin_double(&p->anchoDer, f, g);
        u16_de_i32(&p->tipoApoyoEnMuro, f, g);
        bin_double(&p->anchoViga, f, g);
        bin_bool(&p->marcaPlanta, f, g);
    }
    bin_ushort(&m->numPlantas, f, g);
    bin_graba_cadena(m->referencia != NULL ? m->referencia : "", f);
    bin_ushort(&m->id, f, g);
    bin_double(&m->org.x, f, g);   // four plain doubles, not two typed points
    bin_double(&m->org.y, f, g);
    bin_double(&m->ext.x, f, g);
    bin_double(&m->ext.y, f, g);
    bin_double(&m->desnivel_ult_grupo[0], f, g);
    bin_double(&m->desnivel_ult_grupo[1], f, g);
    u16_de_i32(&m->rehacerDibujo, f, g);
    bin_graba_bool(m->armados != NULL ? CIERTO : FALSO, f);
    if (m->armados != NULL) {
        bin_graba_ulong(m->numPlantas, f);
        for (uint16_t k = 0; k < m->numPlantas; k++) {
            // Once a wall has an armados array, a MURO_HA_SOTANO wall has an entry on every floor
            // and another kind has none; lee_muro asserts the same after reading.
            ASERTO((m->armados[k] != NULL) == (m->tipo == MURO_HA_SOTANO));
            bin_graba_bool(m->armados[k] != NULL ? CIERTO : FALSO, f);
            if (m->armados[k] != NULL) armado2d_Graba(f, m->armados[k]);
        }
    }
    empmu_graba(m->empujes, f);
}

// Reads one wall of format `formato`; every count is checked before it is
// used.
static muro_t *lee_muro(FILE *f, uint16_t formato, const array_t *empujes_terreno)
{
    const BOOL l = FALSO;
    // The zeroed record supplies what older formats do not store: rehacerDibujo stays 0 before
    // format 2, and referencia and armados stay NULL.
    muro_t *m = (muro_t *)mem_calloc(1, sizeof *m);
    u16_de_i32(&m->tipo, f, l);
    if (formato == 10) {
        u16_de_i32(&m->tipo_cimentacion, f, l);
    } else {
        BOOL con_viga = bin_lee_bool(f);
        BOOL con_vinculacion = bin_lee_bool(f);
        ASERTO(!(con_viga && con_vinculacion));
        // Formats below 10 store two flags instead of the kind: the first set gives a foundation
        // beam, the second an exterior restraint, neither gives no restraint. Both set together is
        // asserted against.
        m->tipo_cimentacion = con_viga ? MURO_VIGA_CIMENTACION
                              : con_vinculacion ? MURO_CON_VINCULACION_EXTERIOR
                                                : MURO_SIN_VINCULACION_EXTERIOR;
    }
    // The range test relies on the three foundation kinds having consecutive values, with
    // MURO_VIGA_CIMENTACION lowest.
    if (m->tipo_cimentacion >= MURO_VIGA_CIMENTACION && m->tipo_cimentacion <= MURO_SIN_VINCULACION_EXTERIOR) {
        cimentacion_muro_t *c = (cimentacion_muro_t *)mem_calloc(1, sizeof *c);
        m->cimentacion = c;
        if (formato < 10 && m->tipo_cimentacion == MURO_SIN_VINCULACION_EXTERIOR) {
            c->canto = 0.25;
        } else {
            bin_double(&c->vueloIzquierda, f, l);
            bin_double(&c->vueloDerecha, f, l);
            bin_double(&c->canto, f, l);
            bin_double(&c->tensionAdmisible, f, l);
            bin_double(&c->moduloBalasto, f, l);
            if (formato == 10) {
                u16_de_i32(&c->estado_calculo, f, l);
                if (bin_lee_bool(f)) {
                    c->arm_zapata_corrida = (arm_zapata_corrida_t *)mem_calloc(1, sizeof(arm_zapata_corrida_t));
                    zapata(c->arm_zapata_corrida, f, l);
                }
            }
        }
    }
    // Two values of format 9 that nothing keeps; they are read so that gpi is taken from the right
    // place.
    if (formato == 9) {
        (void)bin_lee_double(f);
        (void)bin_lee_double(f);
    }
    bin_ushort(&m->gpi, f, l);
    bin_ushort(&m->gpf, f, l);
    bin_ushort(&m->primeraPlanta, f, l);
    bin_ushort(&m->numPlantas, f, l);
    uint32_t n = bin_lee_ulong(f);
    if (n != m->numPlantas) vio_error_lectura(f);
    // The bytes left are checked before the array is allocated, so a false count cannot ask for
    // memory the file could not fill: 100 floors need at least 2700 bytes.
    murlee_exige(f, (uint64_t)n * BYTES_PLANTA);
    if (n > 0) m->datosPlantas = (datos_planta_muro_t *)mem_calloc(n, sizeof(datos_planta_muro_t));
    for (uint32_t k = 0; k < n; k++) {
        datos_planta_muro_t *p = &m->datosPlantas[k];
        bin_double(&p->anchoIzq, f, l);
        bin_double(&p->anchoDer, f, l);
        u16_de_i32(&p->tipoApoyoEnMuro, f, l);
        bin_double(&p->anchoViga, f, l);
        bin_bool(&p->marcaPlanta, f, l);
    }
    if (bin_lee_ushort(f) != m->numPlantas) vio_error_lectura(f);
    if (formato >= 8) m->referencia = bin_lee_cadena(f);
    bin_ushort(&m->id, f, l);
    bin_double(&m->org.x, f, l);
    bin_double(&m->org.y, f, l);
    bin_double(&m->ext.x, f, l);
    bin_double(&m->ext.y, f, l);
    bin_double(&m->desnivel_ult_grupo[0], f, l);
    bin_double(&m->desnivel_ult_grupo[1], f, l);
    if (formato >= 3) u16_de_i32(&m->rehacerDibujo, f, l);
    else if (formato == 2) m->rehacerDibujo = bin_lee_bool(f) ? 1 : 0;
    if (formato >= 4 && bin_lee_bool(f)) {
        uint32_t na = bin_lee_ulong(f);
        if (na != m->numPlantas) vio_error_lectura(f);
        murlee_exige(f, (uint64_t)na);   // at least a byte a floor
        if (na > 0) m->armados = (armado2d_t **)mem_calloc(na, sizeof(armado2d_t *));
        for (uint32_t k = 0; k < na; k++) {
            // Formats 4 and 5 have no flag per floor, so there each floor carries a record.
            BOOL presente = formato >= 6 ? bin_lee_bool(f) : CIERTO;
            if (!presente) continue;
            armado2d_t *a = armado2d_Lee(f, formato >= 9 ? CIERTO : FALSO);
            // The record of a masonry wall has to be read in full to reach the next one, and is
            // then freed instead of kept.
            if (m->tipo == MURO_FABRICA) {
                ASERTO(formato < 6);   // a masonry floor holds no reinforcement
                armado2d_Libera(a);
                continue;
            }
            m->armados[k] = a;
        }
        for (uint32_t k = 0; k < na; k++) ASERTO((m->armados[k] != NULL) == (m->tipo == MURO_HA_SOTANO));
    }
    m->empujes = formato >= 5 ? empmu_lee(f, empujes_terreno) : empmu_crea();
    // Walls whose two ends coincide, or with DBL_MAX as the x of an end, are left as read.
    if (formato <= 6 && (m->org.x != m->ext.x || m->org.y != m->ext.y) && m->org.x != DBL_MAX &&
        m->ext.x != DBL_MAX)
        mur_puntos_orientados(m->org, m->ext, m);
    return m;
}

// ---------------------------------------------------------------- the body

void mur_lee_graba_muros(array_t *muros, obra_t *obra, FILE *fichero, BOOL grabar)
{
    ASERTO_PUNTERO(muros);
    if (grabar) {
        uint32_t n = arr_GetNumElementos(muros);
        bin_graba_ushort(FMUR_FORMATO, fichero);
        bin_graba_ulong(n, fichero);
        for (uint32_t i = 0; i < n; i++) graba_muro(mur_muro(muros, i), fichero);
        return;
    }
    uint16_t formato = bin_lee_ushort(fichero);
    if (formato > FMUR_FORMATO) vio_error_lectura(fichero);   // a newer file: nothing of it is read
    if (formato == 0) return;
    uint32_t n = bin_lee_ulong(fichero);
    // The product is taken in 64 bits because n comes straight from the file: 4294967295 walls of
    // 68 bytes would wrap in 32.
    murlee_exige(fichero, (uint64_t)n * BYTES_MIN_MURO);
    // Walls gather here first, so a read error among them leaves muros as it was. Each one moves
    // across after mur_comprueba has seen it.
    array_t *leidos = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < n; i++) arr_AnyadirPuntero(leidos, lee_muro(fichero, formato, obra != NULL ? obra->empujes_terreno : NULL));
    // This needs the complete list, so it waits until the last wall has been read.
    if (formato < 8) mur_genera_referencias_ausentes(leidos);
    for (uint32_t i = 0; i < n; i++) {
        muro_t *m = mur_muro(leidos, i);
        mur_comprueba(m, obra);
        arr_AnyadirPuntero(muros, m);
        arr_SetPuntero(leidos, i, NULL);   // moved to muros
    }
    arr_Destruir(leidos);
}

// ---------------------------------------------------------------- the file

static void sistema(const char *ruta, char *destino) { vdir_ruta_sistema(ruta, destino, VELK_MAX_PATH); }

// Keeps the standing MUROS.DAT as MUROS.DA$: a second link to the same
// file, or a copy where the file system cannot link.
static void guarda_copia(const char *dat, const char *copia)
{
    char sd[VELK_MAX_PATH], sc[VELK_MAX_PATH];
    sistema(dat, sd);
    sistema(copia, sc);
    // link() fails when the new name already exists, so the older copy goes first. After linking,
    // both names share one file; the later rename gives MUROS.DAT a new one and the old content
    // stays reachable as MUROS.DA$.
    if (vdir_existe_fichero(copia)) vdir_borra_fichero(copia);
    if (link(sd, sc) != 0) fich_copia(dat, copia);
}

static void graba_fichero(obra_t *obra)
{
    char *tmp = opath_fichero_dat(obra->nombre, FMUR_TEMPORAL);
    char *dat = opath_fichero_dat(obra->nombre, FMUR_FICHERO);
    char *copia = opath_fichero_dat(obra->nombre, FMUR_COPIA);
    FILE *f = lc_fopen(tmp, "wb", MODULO_FUENTE, __LINE__);
    bin_pon_modo_debug(f, bin_graba_con_debug());   // letters as the job file of this run gets them
    mur_lee_graba_muros(obra->muros, obra, f, CIERTO);
    // fflush hands the buffered bytes to the system and fsync sends them to disk, in that order.
    // Both come before the rename, so MUROS.DAT does not start naming data that is still
    // unwritten.
    BOOL escrito = fflush(f) == 0 && fsync(fileno(f)) == 0;
    bin_olvida_fichero(f);
    lc_fclose(f);
    ASERTO(escrito);
    if (!obra_hay_muros(obra)) {
        // No walls: no MUROS.DAT; an earlier one stays as MUROS.DA$.
        if (vdir_existe_fichero(dat)) {
            if (vdir_existe_fichero(copia)) vdir_borra_fichero(copia);
            vdir_renombra(dat, copia);
        }
        vdir_borra_fichero(tmp);
    } else if (escrito) {
        // With walls, a failed flush skips this branch: MUROS.DAT keeps its former content and
        // MUROS.TMP remains.
        if (vdir_existe_fichero(dat)) guarda_copia(dat, copia);
        char st[VELK_MAX_PATH], sd[VELK_MAX_PATH];
        sistema(tmp, st);
        sistema(dat, sd);
        // Both names lie in the job's data folder, so the system's rename replaces MUROS.DAT in
        // one step, with no moment in which the name is missing.
        int r = s_renombra != NULL ? s_renombra(st, sd) : rename(st, sd);
        ASERTO_TEXTO(r == 0, "rename MUROS.TMP MUROS.DAT");
    }
    cad_libera(tmp);
    cad_libera(dat);
    cad_libera(copia);
}

void mur_lee_graba_fichero(obra_t *obra, BOOL grabar)
{
    ASERTO_PUNTERO(obra->nombre);
    if (obra->nombre == NULL) return;
    if (grabar) {
        graba_fichero(obra);
        return;
    }
    // A missing file is a normal case, a job saved without walls, and leaves obra->muros
    // untouched.
    if (!opath_existe_fichero_dat(obra->nombre, FMUR_FICHERO)) return;
    char *dat = opath_fichero_dat(obra->nombre, FMUR_FICHERO);
    FILE *f = lc_fopen(dat, "rb", MODULO_FUENTE, __LINE__);
    // A file with type letters starts with the format's 'u'; a plain one
    // with the format's low byte, 0 to 10.
    const int primero = getc(f);
    // The byte is pushed back because it belongs to the format number that mur_lee_graba_muros
    // reads next. The letter 'u' is 117, beyond the highest format 10, so the two forms cannot be
    // confused.
    if (primero != EOF) ungetc(primero, f);
    bin_pon_modo_debug(f, primero == LETRA_FORMATO ? CIERTO : FALSO);
    mur_lee_graba_muros(obra->muros, obra, f, FALSO);
    bin_olvida_fichero(f);
    lc_fclose(f);
    cad_libera(dat);
}
