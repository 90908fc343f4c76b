#define MODULO_FUENTE "kirarm (KIRVO)"
#include "kirarm.h"

#include <cmath>
#include <cstring>
#include <string>

#include "array.h"
#include "errvig.h"
#include "moserr.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"
#include "veassert.h"

#define SECTOR 256
#define MAX_VANOS 127
#define MAX_PORTICOS (4 * SECTOR - 2)

/* ---------------------------------------------------------------- ARMVIGAS.DAT */

static void entero(std::string &f, int32_t sector, int32_t offset, double valor)
{
    const long v = lround(fmin(fmax(valor, 0.), 65535.));
    const size_t p = (size_t)(sector - 1) * SECTOR + (offset - 1);
    if (f.size() < p + 2) f.resize(p + 2, '\0');
    f[p] = (char)((v >> 8) & 0xFF);
    f[p + 1] = (char)(v & 0xFF);
}

static void byte(std::string &f, int32_t sector, int32_t offset, uint8_t valor)
{
    const size_t p = (size_t)(sector - 1) * SECTOR + (offset - 1);
    if (f.size() < p + 1) f.resize(p + 1, '\0');
    f[p] = (char)valor;
}

static void vano(std::string &f, int32_t s, const kir_vano_arm_t *v)
{
    const double mm = 1000., mm2 = 1e6;
    entero(f, s, 1, v->inf.num);
    entero(f, s, 3, v->inf.diam * mm);
    entero(f, s, 5, v->supIzq.num);
    entero(f, s, 7, v->supIzq.diam * mm);
    entero(f, s, 9, v->supDer.num);
    entero(f, s, 11, v->supDer.diam * mm);
    entero(f, s, 13, v->estr.diam * mm);
    entero(f, s, 15, v->estr.ramas);
    entero(f, s, 17, v->estr.sep * mm);
    entero(f, s, 19, v->armado.fallos);
    entero(f, s, 21, v->seccion.b * mm);
    entero(f, s, 23, v->seccion.h * mm);
    entero(f, s, 25, v->longitud * mm);
    entero(f, s, 27, v->armado.lb * mm);
    entero(f, s, 29, v->armado.solape * mm);
    entero(f, s, 31, v->armado.asInf * mm2);
    entero(f, s, 33, v->armado.asSupIzq * mm2);
    entero(f, s, 35, v->armado.asSupDer * mm2);
    entero(f, s, 37, v->armado.aswS * mm2);
    char nombre[30];
    memset(nombre, ' ', sizeof nombre);
    memcpy(nombre, v->nombre, strnlen(v->nombre, sizeof nombre));
    const size_t p = (size_t)(s - 1) * SECTOR + 149;
    if (f.size() < (size_t)s * SECTOR) f.resize((size_t)s * SECTOR, '\0');
    memcpy(&f[p], nombre, sizeof nombre);
}

BOOL kir_graba_armvigas(const char *ruta, uint16_t numGrupos, const kir_grupo_arm_t *grupos, uint8_t criterio)
{
    for (uint16_t g = 0; g < numGrupos; g++) {
        if (grupos[g].numPorticos > MAX_PORTICOS) {
            aviso_interno("Grupo %u: %u porticos no caben en %s", FALSO, (unsigned)g, (unsigned)grupos[g].numPorticos,
                          ruta);
            return FALSO;
        }
        for (uint16_t p = 0; p < grupos[g].numPorticos; p++)
            if (grupos[g].porticos[p].numVanos > MAX_VANOS) {
                aviso_interno("Grupo %u, portico %u: %u vanos no caben en %s", FALSO, (unsigned)g, (unsigned)(p + 1),
                              (unsigned)grupos[g].porticos[p].numVanos, ruta);
                return FALSO;
            }
    }
    std::string f((size_t)(1 + 4 * numGrupos) * SECTOR, '\0');
    entero(f, 1, 1, KIR_FAV_VERSION);
    entero(f, 1, 3, numGrupos);
    byte(f, 1, 59, criterio);
    int32_t sector = 4 * numGrupos + 2;   // the first frame sector
    for (uint16_t g = 0; g < numGrupos; g++) {
        const int32_t tabla = 4 * g + 2;
        entero(f, tabla, 1, grupos[g].numPorticos);
        for (uint16_t p = 0; p < grupos[g].numPorticos; p++) {
            const kir_portico_arm_t *pt = &grupos[g].porticos[p];
            // the span bytes run on through the group's four sectors
            const size_t pos = (size_t)(tabla - 1) * SECTOR + 2 + p;
            f[pos] = (char)pt->numVanos;
            if (f.size() < (size_t)(sector + pt->numVanos) * SECTOR) f.resize((size_t)(sector + pt->numVanos) * SECTOR, '\0');
            entero(f, sector, 1, pt->numVanos);
            for (uint16_t v = 0; v < pt->numVanos; v++) vano(f, sector + 1 + v, &pt->vanos[v]);
            sector += 1 + pt->numVanos;
        }
    }
    FILE *fich = lc_fopen(ruta, "wb", MODULO_FUENTE, __LINE__);
    lc_fwrite(f.data(), 1, f.size(), fich, MODULO_FUENTE, __LINE__);
    lc_fclose(fich);
    return CIERTO;
}

void kir_vano_de_armado(kir_vano_arm_t *v, const kir_armado_t *a, const kir_tablas_t *t)
{
    v->armado = *a;
    v->inf = a->inf >= 0 && a->inf < t->numInf ? t->inf[a->inf] : kir_entrada_barras_t{0, 0.};
    v->supIzq = a->supIzq >= 0 && a->supIzq < t->numSup ? t->sup[a->supIzq] : kir_entrada_barras_t{0, 0.};
    v->supDer = a->supDer >= 0 && a->supDer < kir_num_sup_der(t) ? kir_sup_der(t)[a->supDer] : kir_entrada_barras_t{0, 0.};
    v->estr = a->estr >= 0 && a->estr < t->numEstr ? t->estr[a->estr] : kir_entrada_estribos_t{0., 0, 0.};
}

/* ---------------------------------------------------------------- EAV */

static void anyade(array_t *errores, uint16_t alineacion, uint16_t viga, uint8_t codigo, double valor,
                   uint16_t dato = 0)
{
    errAV_t *e = (errAV_t *)mem_calloc(1, sizeof(errAV_t));
    e->alineacion = alineacion;
    e->viga = viga;
    e->codigo = codigo;
    e->valor = valor;
    e->dato = dato;
    arr_AnyadirPuntero(errores, e);
}

void kir_errores_vano(array_t *errores, uint16_t alineacion, uint16_t viga, const kir_armado_t *a)
{
    const double c = std::isfinite(a->cociente) ? a->cociente : 0.;
    if (a->fallos & KIR_FALLO_INF) anyade(errores, alineacion, viga, KIR_ERR_INF, c);
    if (a->fallos & KIR_FALLO_SUP) anyade(errores, alineacion, viga, KIR_ERR_SUP, c, 0);
    if (a->fallos & KIR_FALLO_SUP_DER) anyade(errores, alineacion, viga, KIR_ERR_SUP, c, 1);
    if (a->fallos & KIR_FALLO_CORTANTE) anyade(errores, alineacion, viga, KIR_ERR_ESTRIBOS, c);
    if (a->fallos & KIR_FALLO_TORSION) anyade(errores, alineacion, viga, KIR_ERR_TORSION, c);
    if (a->fallos & KIR_FALLO_ALMA) anyade(errores, alineacion, viga, KIR_ERR_ALMA, 0.);
    if (a->fallos & KIR_FALLO_MAXIMA) anyade(errores, alineacion, viga, KIR_ERR_MAXIMA, 0.);
    if (a->fallos & KIR_FALLO_FLECHA) anyade(errores, alineacion, viga, KIR_ERR_FLECHA, a->esbeltez);
}

void kir_graba_eav(const char *ruta, uint16_t numGrupos, array_t *const *errores)
{
    FILE *f = lc_fopen(ruta, "wb", MODULO_FUENTE, __LINE__);
    lc_fwrite("@@", 1, 2, f, MODULO_FUENTE, __LINE__);
    bin_graba_ushort(FORMATO_FEAV, f);
    const uint16_t ultimo = numGrupos > 0 ? numGrupos - 1 : 0;
    bin_graba_ushort(ultimo, f);
    int32_t pos = 6 + 4 * (ultimo + 1);
    for (uint16_t g = 0; g <= ultimo; g++) {
        const uint32_t n = g < numGrupos && errores[g] != NULL ? arr_GetNumElementos(errores[g]) : 0;
        bin_graba_long(n > 0 ? pos : 0, f);
        if (n > 0) pos += 2 + 15 * (int32_t)n;
    }
    for (uint16_t g = 0; g < numGrupos; g++) {
        const uint32_t n = errores[g] != NULL ? arr_GetNumElementos(errores[g]) : 0;
        if (n == 0) continue;
        bin_graba_ushort((uint16_t)n, f);
        for (uint32_t i = 0; i < n; i++) {
            const errAV_t *e = (const errAV_t *)arr_GetPuntero(errores[g], i);
            bin_graba_ushort(e->alineacion, f);
            bin_graba_ushort(e->viga, f);
            bin_graba_double(e->valor, f);
            bin_graba_byte(e->codigo, f);
            bin_graba_byte(e->valorAuxiliar, f);
            bin_graba_byte((BYTE)e->dato, f);
        }
    }
    lc_fclose(f);
}

/* ---------------------------------------------------------------- MOSERR.TXT */

BOOL kir_lista_moserr(int grupo, const array_t *errores)
{
    const uint32_t n = errores != NULL ? arr_GetNumElementos(errores) : 0;
    uint16_t maxAli = 0;
    for (uint32_t i = 0; i < n; i++) {
        const errAV_t *e = (const errAV_t *)arr_GetPuntero(errores, i);
        if (e->alineacion > maxAli) maxAli = e->alineacion;
    }
    if (maxAli == 0) return FALSO;
    moe_escribe("", CIERTO);
    moe_escribe_mensaje(468, grupo);
    char *viga = msg_expande("#470#");
    for (uint16_t ali = 1; ali <= maxAli; ali++) {
        BOOL cabecera = FALSO;
        for (uint32_t i = 0; i < n; i++) {
            const errAV_t *e = (const errAV_t *)arr_GetPuntero(errores, i);
            if (e->alineacion != ali) continue;
            if (!cabecera) moe_escribe_mensaje(469, ali), cabecera = CIERTO;
            char *t = errvig_texto(e->codigo, e->dato);
            char *linea = e->valor != 0. ? cad_formato("    %s %d: %s: %.2f", viga != NULL ? viga : "", e->viga,
                                                       t != NULL ? t : "", e->valor)
                                         : cad_formato("    %s %d: %s", viga != NULL ? viga : "", e->viga,
                                                       t != NULL ? t : "");
            moe_escribe(linea, CIERTO);
            cad_libera(linea);
            if (t != NULL) cad_libera(t);
        }
    }
    msg_libera(viga);
    return CIERTO;
}
