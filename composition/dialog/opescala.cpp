// opescala.cpp - the change of scale of a drawing of the composition, through
// the scale callbacks of the program that launched it (opcomp.h).
#include "opcomp.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cplano.h"
#include "cursores.h"
#include "dibujos.h"
#include "dlgcomp.h"
#include "dlginfo.h"
#include "planarray.h"
#include "polidibu.h"
#include "rcpselec.h"
#include "superpla.h"
#include "veassert.h"
#include "velkdgen.h"

#define TIPO_ESCALA "struct datos_para_cambio_escala_t *"

static std::string sin_unidad(const std::string &f) { return f.size() >= 2 && f[1] == ':' ? f.substr(2) : f; }

static BOOL es_de(const polidibu_t *q, const std::vector<std::string> &ficheros)
{
    const char *k = q != NULL && q->interior != NULL ? interior_obtener_clave(q->interior) : NULL;
    if (k == NULL) return FALSO;
    const std::string c = sin_unidad(k);
    for (const std::string &f : ficheros)
        if (sin_unidad(f) == c) return CIERTO;
    return FALSO;
}

// Drawing j of sheet p has a visible piece of those files that leaves the
// border or overlaps another piece.
static BOOL dibujo_sin_sitio(const DlgLumbra_t *d, const cplano_t *p, uint32_t j, const std::vector<std::string> &f)
{
    const dibujos_t *x = cplano_dibujo(p, j);
    for (uint32_t k = 0; x->poligonos != NULL && k < arr_GetNumElementos(x->poligonos); k++) {
        const polidibu_t *q = dibujos_poligono(x, k);
        if (q->oculto || !es_de(q, f)) continue;
        if (cplano_poligono_solapa(p, j, k, d->c->contornos, d->array_de_formatos, d->array_de_formatos_falsos))
            return CIERTO;
    }
    return FALSO;
}

std::vector<uint32_t> opescala_planos_sin_sitio(const DlgLumbra_t *d, const std::vector<std::string> &ficheros)
{
    std::vector<uint32_t> v;
    if (d == NULL || d->array_de_planos == NULL) return v;
    const planarray_t *a = d->array_de_planos;
    for (uint32_t i = 0; i < planarray_num_planos(a); i++)
        for (uint32_t j = 0; j < cplano_num_dibujos(a->planos[i]); j++)
            if (dibujo_sin_sitio(d, a->planos[i], j, ficheros)) {
                v.push_back(i);
                break;
            }
    return v;
}

// The listed sheets composed again: each at its size, else (a real size) at
// each larger one in turn; where none holds them, the drawings that no
// longer fit leave the sheet and go where they fit (another sheet, a new
// one).  Empty sheets go at the end.
void opescala_recompone(DlgLumbra_t *d, const std::vector<uint32_t> &planos, const std::vector<std::string> &ficheros)
{
    planarray_t *a = d->array_de_planos;
    planarray_llenado_t c = {};
    c.contornos = d->c->contornos;
    c.tablas = d->c->entorno->tablas;
    c.formatos = d->array_de_formatos;
    c.falsos = const_cast<formarray_t *>(d->array_de_formatos_falsos);   // the group's own: false sizes grow
    c.contador = &d->c->composicion->cont_de_planos;
    c.directorio = d->c->entorno->directorio;
    c.aviso = d->c->aviso;
    std::vector<uint16_t> marcas;   // the output marks, kept: the placing goes by marks
    for (cplano_t *p : a->planos) {
        marcas.push_back(p->marcado);
        cplano_marca(p, 0);
    }
    BOOL rejilla = FALSO;
    for (uint32_t i : planos) {
        if (i >= planarray_num_planos(a)) continue;
        cplano_t *p = a->planos[i];
        const int32_t f = p->formato_de_plano;
        BOOL hecho = FALSO;
        for (int32_t n = f; !hecho && n >= (f >= 0 ? 0 : f); n--) {
            cplano_t *nuevo = NULL;
            if (!planarray_copia_plano_en(p, n, c, &nuevo)) continue;
            nuevo->origen_x = p->origen_x;
            nuevo->origen_y = p->origen_y;
            nuevo->marcado = 0;
            planarray_pon_plano(a, i, nuevo, CIERTO);
            if (n != f) rejilla = CIERTO;
            hecho = CIERTO;
        }
        if (hecho) continue;
        std::vector<dibujos_t *> fuera;
        for (uint32_t j = cplano_num_dibujos(p); j-- > 0;) {
            if (!dibujo_sin_sitio(d, p, j, ficheros)) continue;
            dibujos_t *x = cplano_dibujo(p, j);
            cplano_quita_dibujo(p, j, FALSO, c.tablas);
            fuera.push_back(x);
        }
        cplano_rehace_historico(p, c.contornos, c.formatos, c.falsos, c.contador, c.directorio);
        for (dibujos_t *x : fuera) {
            uint32_t k = PLANARRAY_NINGUNO;
            if (planarray_mete_dibujo(a, dlgcomp_cajetin(d), x, c, &k)) {
                rejilla = CIERTO;
                continue;
            }
            // it fits nowhere: it stays on its sheet as it is, never lost
            x->plano = i;
            cplano_anyade_dibujo(p, x);
            aviso_interno("#2760#", CIERTO);
        }
    }
    for (size_t i = 0; i < marcas.size() && i < a->planos.size(); i++) cplano_marca(a->planos[i], marcas[i]);
    BOOL cambio = FALSO;
    planarray_borra_vacios(a, &cambio, c.formatos, c.falsos);
    if (rejilla && !cambio) planarray_rehace_rejilla(a, c.formatos, c.falsos);
}

int16_t opescala_cambia(DlgLumbra_t *d, uint32_t i, uint32_t j, uint32_t k)
{
    if (d == NULL || d->array_de_planos == NULL || d->cambia_escala_dibujo == NULL ||
        i >= planarray_num_planos(d->array_de_planos))
        return 0;
    const cplano_t *p = d->array_de_planos->planos[i];
    const polidibu_t *q = j < cplano_num_dibujos(p) ? dibujos_poligono(cplano_dibujo(p, j), k) : NULL;
    if (q == NULL) return 0;
    array_t *lista = polidibu_ficheros_graficos(q);
    const uint32_t n = lista != NULL ? arr_GetNumElementos(lista) : 0;
    const std::string fichero = n == 1 && arr_GetCADENA(lista, 0) != NULL ? arr_GetCADENA(lista, 0) : "";
    if (lista != NULL) arr_Destruir(lista);
    if (n != 1 || fichero.empty()) {   // a drawing of several plot files has no one scale
        aviso_interno("#1873#", CIERTO);
        return 0;
    }
    int16_t hecho = 0;
    for (;;) {
        array_t *nombres = arr_Crear(0, elem_CADENA, 0);
        arr_AnyadirCADENA(nombres, fichero.c_str());
        int32_t div1 = 0, div2 = 0;   // 0: the program asks the user
        const int16_t r = d->cambia_escala_dibujo(nombres, d->datos_cambio_escala, &div1, &div2);
        std::vector<std::string> escritos;
        for (uint32_t m = 0; r != 0 && m < arr_GetNumElementos(nombres); m++)
            if (arr_GetCADENA(nombres, m) != NULL) escritos.push_back(arr_GetCADENA(nombres, m));
        arr_Destruir(nombres);
        if (r == 0) break;
        if (std::find(escritos.begin(), escritos.end(), fichero) == escritos.end()) escritos.push_back(fichero);
        hecho = 1;
        d->cambiada = CIERTO;
        for (planarray_t *a : d->c->composicion->planoarrays) {   // the groups that show one of them
            std::vector<std::string> suyos;
            for (const std::string &f : escritos) {
                uint32_t dj = 0, dk = 0;
                for (const cplano_t *p : a->planos)
                    if (cplano_busca_fpl(p, f.c_str(), &dj, &dk)) {
                        suyos.push_back(f);
                        break;
                    }
            }
            if (!suyos.empty()) planarray_relee_contornos(a, suyos, d->c->contornos, d->c->aviso);
        }
        const std::vector<uint32_t> sin_sitio = opescala_planos_sin_sitio(d, escritos);
        if (sin_sitio.empty()) break;
        if (di_DlogSiNoEntorno("#213#") != 0) {
            opescala_recompone(d, sin_sitio, escritos);
            break;
        }
        // no: the program is asked again (another scale, or none)
    }
    if (hecho) dlgcomp_redibuja(d);
    return hecho;
}

// ---------------------------------------------------------------- the receiver

static void escala_comienza(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK)
{
    opcomp_comienzo(rcp, salida, datos, datosK);
}

static void escala_elige(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    DlgLumbra_t *d = opcomp_dlg(datos);
    if (d == NULL || punto == NULL) return;
    uint32_t i = 0, j = 0, k = 0;
    if (opcomp_elige(d, punto->x, punto->y, &i, &j, &k) != OPCOMP_PIEZA) return;
    opescala_cambia(d, i, j, k);
}

static void escala_libera(void **datosK)   // the wrapper only: the record is the program's
{
    if (datosK == NULL || *datosK == NULL) return;
    dgen_t *g = (dgen_t *)*datosK;
    dgen_libera(&g);
    *datosK = NULL;
}

rcpOpc *opescala_crea(void *datos)
{
    return rcpselec_Crear(OPC_ESCALA, dgen_crea(datos, TIPO_ESCALA), escala_comienza, opcomp_fin, escala_elige, NULL,
                          NULL, NULL, NULL, escala_libera);
}
