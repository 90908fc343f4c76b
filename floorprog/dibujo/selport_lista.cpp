// selport_lista.cpp - the beam-sheet views' choice kept in the job's plan
// lists (selport_lista.h).
#define MODULO_FUENTE "selport_lista (DIBUJO)"
#include "selport_lista.h"

#include <cstdint>
#include <cstring>

#include "selport.h"
#include "tipopl.h"
#include "uni.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

// Moves the view's single beam-sheet plan between its own record and the job's stored plan list.
// Reading loads the whole list, finds the first plan of the kind that belongs to the program,
// copies its options out and releases the list. Writing loads the list again, changes or appends
// that one plan and stores everything, so the other plans travel through untouched. Both
// directions go through lee_lista and plan_de_tipo, and the reader, writer and suffix come from
// selport's service slots, which are tested for NULL before use.
static int32_t tipo_lista(int16_t prog) { return prog == PRG_TRABEX_ETIQUETAS ? PLANO_ETIQ_VIGAS : PLANO_ENVOL_VIGAS; }

// Returns the 0-based position of the first match, or -1 when there is none. With numero 0 the
// array is not looked at, so lista may be NULL.
static int32_t plan_de_tipo(const tipo_plano_t *t, int32_t tipo)
{
    for (int32_t i = 0; i < t->numero; i++)
        if (t->lista[i].tipo == tipo)
            return i;
    return -1;
}

// Deep copy: d gets its own arrays and shares none with o. Whatever d held is released first, so d
// must be zeroed or hold a valid choice on entry.
static void a_grupos_lista(const grupos_sel_t *o, grupos_sel_t *d)
{
    tpl_libera_grupos(d);
    if (o->numGruposSel == 0 || o->seleccion_en_grupo == NULL)
        return;
    d->numGruposSel = o->numGruposSel;
    d->seleccion_en_grupo = static_cast<seleccion_grupo_t *>(mem_calloc(o->numGruposSel, sizeof(seleccion_grupo_t)));
    for (uint16_t g = 0; g < o->numGruposSel; g++) {
        const seleccion_grupo_t &x = o->seleccion_en_grupo[g];
        seleccion_grupo_t &y = d->seleccion_en_grupo[g];
        // Any nonzero flag is stored as CIERTO; a 5, for example, does not reach the file.
        y.esPosibleSeleccionar = (int16_t)(x.esPosibleSeleccionar ? CIERTO : FALSO);
        y.tipo_seleccion = x.tipo_seleccion;
        y.nElementos = x.nElementos;
        // Just this kind carries an array. Picks 4, 1, 7 give three uint16_t, 6 bytes, copied in
        // picking order.
        if (x.tipo_seleccion == SEL_GRUPO_VARIOS && x.elementos != NULL && x.nElementos > 0) {
            y.elementos = static_cast<uint16_t *>(mem_calloc(x.nElementos, sizeof(uint16_t)));
            memcpy(y.elementos, x.elementos, x.nElementos * sizeof(uint16_t));
        } else if (x.tipo_seleccion == SEL_GRUPO_VARIOS) {
            // A "several" choice without an array gets count 0, so the count never promises
            // elements that are not there.
            y.nElementos = 0;
        }
    }
}

// The job's whole list of the kind; FALSO (reported when damaged) when it
// could not be read.
static BOOL lee_lista(int16_t prog, const char *carpeta, int32_t numGrupos, int32_t numPlantas, tipo_plano_t *t)
{
    // Zeroed before any exit, because selport_lista_graba releases t even after FALSO.
    memset(t, 0, sizeof *t);
    const selport_servicios_t *s = selport_servicios();
    // A missing slot or suffix returns FALSO silently; a failed read is the case that gets
    // reported.
    if (s->tpl_nombre_fichero == NULL || s->tpl_lee_tipo_plano == NULL) return FALSO;
    const char *ext = s->tpl_nombre_fichero(prog, NULL, NULL);
    if (ext == NULL) return FALSO;
    tpl_error_t e = {};
    // every title-block assignment kept: the devices are the plans run's
    if (s->tpl_lee_tipo_plano(uni_nombreObra, carpeta, ext, t, INT32_MAX, 0, numGrupos, numPlantas, NULL, NULL,
                              Internacional.norma, &e))
        return CIERTO;
    aviso_interno("%s, l\xA1nea %d: %s; la lista de planos no se lee", FALSO, e.fichero, (int)e.linea, e.motivo);
    return FALSO;
}

BOOL selport_lista_lee(tipo_plano_t *tipopl, int16_t prog, const char *carpeta, int32_t numGrupos,
                       int32_t numPlantas)
{
    // Overwritten without being released, so a plan still held here would leak. After FALSO the
    // record is empty.
    tipopl->numero = 0;
    tipopl->lista = NULL;
    tipo_plano_t t;
    if (!lee_lista(prog, carpeta, numGrupos, numPlantas, &t))
        return FALSO;
    // the view keeps the one plan of its kind; the others stay in the file
    const int32_t tipo = tipo_lista(prog), i = plan_de_tipo(&t, tipo);
    // A list without a plan of this kind still returns CIERTO; the caller tells the cases apart by
    // numero, 0 or 1.
    if (i >= 0) {
        tipopl->numero = 1;
        tipopl->lista = static_cast<plano_t *>(mem_calloc(1, sizeof(plano_t)));
        tipopl->lista->tipo = tipo;
        tpl_copia_opciones(tipo, &t.lista[i].u, &tipopl->lista->u);
    }
    tpl_libera_tipo_plano(&t);
    return CIERTO;
}

BOOL selport_lista_graba(const tipo_plano_t *tipopl, int16_t prog, const char *carpeta, int32_t numGrupos,
                         int32_t numPlantas)
{
    const selport_servicios_t *s = selport_servicios();
    const char *ext = s->tpl_nombre_fichero != NULL ? s->tpl_nombre_fichero(prog, NULL, NULL) : NULL;
    if (ext == NULL || s->tpl_graba_tipo_plano == NULL) return FALSO;
    tipo_plano_t t;
    if (!lee_lista(prog, carpeta, numGrupos, numPlantas, &t))
        tpl_libera_tipo_plano(&t);   // a damaged list is replaced by the view's choice
    const int32_t tipo = tipo_lista(prog);
    // If the view has no plan of this kind, the list is written back without changes to its plans.
    if (tipopl->numero > 0 && tipopl->lista != NULL && tipopl->lista->tipo == tipo) {
        int32_t i = plan_de_tipo(&t, tipo);
        if (i < 0) {
            // Grows by one: with numero 2 the array becomes 3 long, the new plan takes index 2 and
            // numero becomes 3. The new tail of a realloc is not initialised, hence the memset.
            t.lista = static_cast<plano_t *>(mem_realloc(t.lista, (size_t)(t.numero + 1) * sizeof(plano_t)));
            i = t.numero++;
            memset(&t.lista[i], 0, sizeof(plano_t));
            t.lista[i].tipo = tipo;
            t.lista[i].dibujar = t.lista[i].con_cosmetica = CIERTO;
            t.lista[i].con_cuadro = FALSO;   // the beam sheets have no legend box
            tpl_plano_por_defecto(&t.lista[i], Internacional.norma);
        }
        // Options are copied field by field, so a field of the stored plan not named below keeps
        // its value from the list.
        const plano_t *p = tipopl->lista;
        opciones_plano_t &u = t.lista[i].u;
        if (tipo == PLANO_ENVOL_VIGAS) {
            u.pl_envol_vigas.divEscala = p->u.pl_envol_vigas.divEscala;
            a_grupos_lista(&p->u.pl_envol_vigas.grupos, &u.pl_envol_vigas.grupos);
            u.pl_envol_vigas.tamanyoVertical = p->u.pl_envol_vigas.tamanyoVertical;
            u.pl_envol_vigas.dibujarMomentos = p->u.pl_envol_vigas.dibujarMomentos;
            u.pl_envol_vigas.dibujarCortantes = p->u.pl_envol_vigas.dibujarCortantes;
            u.pl_envol_vigas.dibujarTorsores = p->u.pl_envol_vigas.dibujarTorsores;
            u.pl_envol_vigas.porcentajeMomentos = p->u.pl_envol_vigas.porcentajeMomentos;
            u.pl_envol_vigas.porcentajeCortantes = p->u.pl_envol_vigas.porcentajeCortantes;
        } else {
            u.pl_etiq_vigas.divEscala = p->u.pl_etiq_vigas.divEscala;
            a_grupos_lista(&p->u.pl_etiq_vigas.grupos, &u.pl_etiq_vigas.grupos);
            u.pl_etiq_vigas.por_plantas = p->u.pl_etiq_vigas.por_plantas;
            cad_libera(u.pl_etiq_vigas.cabeceraEtiqueta);
            u.pl_etiq_vigas.cabeceraEtiqueta =
                cad_duplica(p->u.pl_etiq_vigas.cabeceraEtiqueta != NULL ? p->u.pl_etiq_vigas.cabeceraEtiqueta : "");
        }
    }
    // The result is kept first so that the list is released whether or not the writing succeeded.
    const BOOL r = s->tpl_graba_tipo_plano(uni_nombreObra, carpeta, ext, &t);
    tpl_libera_tipo_plano(&t);
    return r;
}
