// dgsisdin.cpp - the named spectrum library and the user spectrum dialog
// (see dgsisdin.h).
//
// Mended fault: a library file with a version other than 0, no spectra, a
// spectrum without points, a name without its points or a value that does
// not read was an assertion that read on, or ended the program with the
// read error.  Such a file is refused with a message naming it: the
// library dialog opens empty and the file is left as it was (an accepted
// dialog then gives the record its spectrum but does not write the
// library over the file).
//
// Mended fault: the check of an edited library read the first point of a
// spectrum before knowing it had one; a spectrum without points is refused
// with a warning naming it, before any point is read.  A name too long for
// a line of the file (2048 characters or more) is refused by the check too,
// so that every library written reads back.
//
// The user spectrum dialog shows the reduction factor with the two
// decimals its entry stores (not one), so that passing through the field
// never rounds the stored value.
#define MODULO_FUENTE "dgsisdin (SISMO)"
#include "dgsisdin.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dlginfo.h"
#include "lectxt.h"
#include "grafunc.h"
#include "herram.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "velktxt.h"

/* ---------------------------------------------------------------- reading */

namespace {

void libera_curva(void *c)
{
    if (c != NULL) arr_Destruir((array_t *)c);
}

void libera_curvas(array_t *curvas)
{
    if (curvas != NULL) arr_DestruirPunteros(curvas, libera_curva);
}

// The library read into the arrays; FALSO for a damaged file (the arrays
// then hold what was read so far, which the caller drops).
BOOL lee(lectxt_t *l, array_t *nombres, array_t *curvas)
{
    uint16_t version = 1, num = 0;
    if (!l->ushort(&version) || version != 0) return FALSO;
    l->fin_linea();
    if (!l->ushort(&num) || num == 0) return FALSO;
    l->fin_linea();
    for (uint16_t i = 0; i < num; i++) {
        std::string nombre;
        uint16_t puntos = 0;
        if (!l->linea(&nombre)) return FALSO;
        if (!l->ushort(&puntos) || puntos == 0) return FALSO;
        l->fin_linea();
        array_t *c = arr_Crear(puntos, elem_PUNTO2D, 0);
        for (uint16_t k = 0; k < puntos; k++) {
            double x, y;
            if (!l->real(&x) || !l->real(&y)) {
                arr_Destruir(c);
                return FALSO;
            }
            l->fin_linea();
            arr_SetPunto2D(c, k, x, y);
        }
        arr_AnyadirCADENA(nombres, nombre.c_str());
        arr_AnyadirPuntero(curvas, c);
    }
    return CIERTO;
}

std::string texto_formato(uint16_t n, const char *arg)
{
    const char *f = msg_texto(SISMO_CATALOGO, n);
    char t[DI_TAM_TEXTO];
    snprintf(t, sizeof t, f != NULL ? f : "%s", arg != NULL ? arg : "");
    return t;
}

void aviso(uint16_t n, const char *nombre)
{
    const std::string t = texto_formato(n, nombre);
    di_DlogError("%s", 0, t.c_str());
}

}  // namespace

BOOL dgsisdin_lee_espectros_danado(const char *ruta, array_t **lista_nombres, array_t **lista_curvas,
                                   BOOL *danado)
{
    ASERTO_PUNTERO(ruta);
    *lista_nombres = arr_Crear(0, elem_CADENA, 0);
    *lista_curvas = arr_Crear(0, elem_PUNTERO, 0);
    if (danado != NULL) *danado = FALSO;
    if (ruta == NULL || !vdir_existe_fichero(ruta)) return FALSO;
    lectxt_t l;
    if (!lectxt_carga(ruta, &l)) return FALSO;
    if (!lee(&l, *lista_nombres, *lista_curvas)) {
        arr_Destruir(*lista_nombres);
        libera_curvas(*lista_curvas);
        *lista_nombres = arr_Crear(0, elem_CADENA, 0);
        *lista_curvas = arr_Crear(0, elem_PUNTERO, 0);
        if (danado != NULL) *danado = CIERTO;
        aviso(244, ruta);
    }
    return CIERTO;
}

BOOL dgsisdin_lee_espectros(const char *ruta, array_t **lista_nombres, array_t **lista_curvas)
{
    return dgsisdin_lee_espectros_danado(ruta, lista_nombres, lista_curvas, NULL);
}

/* ---------------------------------------------------------------- writing */

void dgsisdin_graba_espectros(const char *ruta, const array_t *lista_nombres, const array_t *lista_curvas)
{
    ASERTO_PUNTERO(ruta);
    ASERTO_PUNTERO(lista_nombres);
    ASERTO_PUNTERO(lista_curvas);
    if (ruta == NULL || lista_nombres == NULL || lista_curvas == NULL) return;
    const uint32_t n = arr_GetNumElementos(lista_nombres);
    ASERTO(n == arr_GetNumElementos(lista_curvas));
    if (n != arr_GetNumElementos(lista_curvas)) return;
    if (n == 0) {
        if (vdir_existe_fichero(ruta)) vdir_borra_fichero(ruta);
        return;
    }
    ASERTO(n <= 65535);
    vdir_crea_ruta(ruta, FALSO);
    FILE *f = lc_fopen(ruta, "w", MODULO_FUENTE, __LINE__);
    txt_graba_ushort(0, f);
    txt_graba_comentario("version", f);
    txt_graba_ushort_ln((uint16_t)n, f);
    for (uint32_t i = 0; i < n; i++) {
        const array_t *c = (const array_t *)arr_GetPuntero(lista_curvas, i);
        const uint32_t p = c != NULL ? arr_GetNumElementos(c) : 0;
        ASERTO(p > 0 && p <= 65535);
        txt_graba_linea(arr_GetCADENA(lista_nombres, i), f);
        txt_graba_ushort_ln((uint16_t)p, f);
        for (uint32_t k = 0; k < p; k++) {
            double x, y;
            arr_GetPunto2D(c, k, &x, &y);
            txt_graba_double(x, f);
            txt_graba_double_ln(y, f);
        }
    }
    lc_fclose(f);
}

/* ---------------------------------------------------------------- the check */

int16_t dgsisdin_comprueba_espectros(array_t *nombres, array_t *curvas)
{
    ASERTO_PUNTERO(nombres);
    ASERTO_PUNTERO(curvas);
    if (nombres == NULL || curvas == NULL) return 0;
    const uint32_t n = arr_GetNumElementos(nombres);
    ASERTO(n == arr_GetNumElementos(curvas));
    if (n != arr_GetNumElementos(curvas) || n == 0) return 0;
    for (uint32_t i = 0; i < n; i++) {
        const char *nombre = arr_GetCADENA(nombres, i);
        const array_t *c = (const array_t *)arr_GetPuntero(curvas, i);
        if (strlen(nombre) >= TAM_BUFFER - 1) {
            aviso(246, "");
            return 0;
        }
        const uint32_t p = c != NULL ? arr_GetNumElementos(c) : 0;
        if (p == 0) {
            aviso(245, nombre);
            return 0;
        }
        double x0, y0;
        arr_GetPunto2D(c, 0, &x0, &y0);
        if (x0 != 0.0) {
            aviso(148, NULL);
            return 0;
        }
        for (uint32_t j = 0; j < p; j++) {
            double x, y, xs = 10000000.0, ys = 10000000.0;
            arr_GetPunto2D(c, j, &x, &y);
            if (j + 1 < p) arr_GetPunto2D(c, j + 1, &xs, &ys);
            if (!(y > 0.0) || !(ys > 0.0)) {
                aviso(149, nombre);
                return 0;
            }
            if (x < 0.0 || xs < 0.0) {
                aviso(150, nombre);
                return 0;
            }
            if (!(xs > x)) {
                aviso(93, nombre);
                return 0;
            }
        }
        BOOL bajado = FALSO;
        for (uint32_t j = 1; j < p; j++) {
            double xa, ya, x, y;
            arr_GetPunto2D(c, j - 1, &xa, &ya);
            arr_GetPunto2D(c, j, &x, &y);
            if (y < ya) bajado = CIERTO;
            else if (y > ya && bajado) {
                aviso(94, nombre);
                return 0;
            }
        }
    }
    return 1;
}

/* ---------------------------------------------------------------- the choice */

int16_t dgsisdin_elige_espectro(datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return 0;
    sismo_dinamico_t *d = &sismo->sismo_dinamico;
    if (d->puntos_espectro == NULL) {
        d->puntos_espectro = arr_Crear(0, elem_PUNTO2D, 0);
        if (d->nombre_espectro != NULL) cad_libera(d->nombre_espectro);
        d->nombre_espectro = cad_duplica("");
    }
    array_t *nombres = NULL, *curvas = NULL;
    BOOL danado = FALSO;
    dgsisdin_lee_espectros_danado(DGSISDIN_BIBLIOTECA, &nombres, &curvas, &danado);
    uint16_t actual = 0;
    const int16_t r =
        dlg_GraficoFunciones(&nombres, &curvas, dgsisdin_comprueba_espectros, &actual, dgsismo_texto(89),
                             dgsismo_texto(90), dgsismo_texto(91), dgsismo_texto(92));
    if (r != 0 && actual < arr_GetNumElementos(nombres)) {
        cad_libera(d->nombre_espectro);
        arr_Destruir(d->puntos_espectro);
        d->nombre_espectro = cad_duplica(arr_GetCADENA(nombres, actual));
        d->puntos_espectro = arr_Copiar((const array_t *)arr_GetPuntero(curvas, actual));
        if (!danado) dgsisdin_graba_espectros(DGSISDIN_BIBLIOTECA, nombres, curvas);
    }
    arr_Destruir(nombres);
    libera_curvas(curvas);
    return r != 0 ? 1 : 0;
}

/* ---------------------------------------------------------------- the dialog */

enum { IT_ACELERACION = 9, IT_REDUCCION = 10, IT_BIBLIOTECA = 23 };

static const dgsismo_fila_t s_filas[] = {
    {{3, 6, 9, 12, -1}, {0, 3, 1, 1}, 0},
    {{4, 7, 10, -1}, {0, 3, 1}, 0},
    {{8, 11, -1}, {0, 1}, 0},
    {{13, 14, 15, -1}, {0, 1, 1}, 3},
    {{16, 17, 18, -1}, {0, 1, 1}, 1},
    {{19, 20, 21, -1}, {0, 1, 1}, 2},
    {{23, -1}, {0}, 0},
};

static int32_t *nivel(datsismo_t *s) { return &s->sismo_dinamico.nivel_ductilidad; }
static uint16_t *modos(datsismo_t *s) { return &s->sismo_dinamico.numModos; }
static array_t *espectro(const datsismo_t *s)
{
    const array_t *p = s->sismo_dinamico.puntos_espectro;
    return p != NULL ? arr_Copiar(p) : arr_Crear(0, elem_PUNTO2D, 0);
}

static void inicia(qdlog dlg, dgsismo_datos_t *d)
{
    sismo_dinamico_t *s = &d->sismo->sismo_dinamico;
    s->aceleracion = dgsismo_en_rango_real(s->aceleracion, 0.01, 1.0, "aceleracion in [0.01, 1]");
    s->reduccion = dgsismo_en_rango_real(s->reduccion, 1.0, 25.0, "reduccion in [1, 25]");
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_ACELERACION), s->aceleracion, 2);
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_REDUCCION), s->reduccion, 2);
    h_MarcoUserItem(dlg_GetItem(dlg, 5), 1, 2);
}

static BOOL cambia(qdlog dlg, qitem it, dgsismo_datos_t *d)
{
    sismo_dinamico_t *s = &d->sismo->sismo_dinamico;
    switch (dlg_GetIdItem(it)) {
    case IT_ACELERACION: dgsismo_lee_valor(dlg, it, 0.01, 1.0, &s->aceleracion, 2, 28); break;
    case IT_REDUCCION: dgsismo_lee_valor(dlg, it, 1.0, 25.0, &s->reduccion, 2, 111); break;
    case IT_BIBLIOTECA:
        if (dgsisdin_elige_espectro(d->sismo)) dgsismo_redibuja_grafico(dlg);
        break;
    default: return FALSO;
    }
    return CIERTO;
}

int16_t dgsisdin_comprueba_fin(qdlog dlg, int16_t resultado)
{
    if (resultado <= 0) return 1;
    dgsismo_datos_t *d = (dgsismo_datos_t *)dlg_GetDatosExtraDlog(dlg);
    if (d == NULL) return 1;
    if (!d->sismo->sismo_x && !d->sismo->sismo_y) {
        di_DlogError("%s", 0, dgsismo_texto(342));
        return 0;
    }
    const array_t *p = d->sismo->sismo_dinamico.puntos_espectro;
    if (p == NULL || arr_GetNumElementos(p) == 0) {
        di_DlogError("%s.", 0, dgsismo_texto(1197));
        return 0;
    }
    return 1;
}

static const dgsismo_marco_t s_marco = {
    DGSISDIN_DIALOGO, 3, 4, 16, 19, 13, 11, 22, -1, NULL, 56, 1, 3,
    NULL, 0, s_filas, (uint16_t)(sizeof s_filas / sizeof s_filas[0]),
    nivel, modos, espectro, inicia, cambia, CIERTO, dgsisdin_comprueba_fin, 0, NULL, NULL,
};

int16_t dgsisdin_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero,
                         BOOL con_sobrecarga, BOOL con_nieve, BOOL con_ductilidad)
{
    return dgsismo_corre_dialogo(&s_marco, obraGen, datosCalc, path_listado_a_fichero, con_sobrecarga, con_nieve,
                                 con_ductilidad);
}
