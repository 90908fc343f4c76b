// tplopc.cpp - the option records of the plan kinds: defaults, file blocks
// and their owned parts.
//
// Each kind has a reader and a writer that follow the kind's block line by
// line.  A field that a file older than the version that added it lacks
// keeps the value its "old file" rule gives (set before the reading starts,
// then overwritten by what the file holds).
#define MODULO_FUENTE "tplopc (PLANOS)"
#include "tplopc.h"

#include <climits>
#include <cstring>

#include "tipopl.h"
#include "tpltxt.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// Stands for "no bound" in the uint16_t ranges and "no number yet" in the numero fields. 65535
// lies inside the 0 to UINT16_MAX that rango accepts, so an open range is written as 65535 and
// reads back unchanged; ajusta_rango leaves it out of its clamping.
#define SIN_LIMITE USHRT_MAX

/* ---------------------------------------------------------------- defaults */

void tpl_placas_por_defecto(placas_anclaje_t *p)
{
    // These values stay in a record read from a file too old to hold the plate lines. The reader
    // overwrites the whole group from version 41 on, and for PLANO_PORTICOS_3D parts of it from
    // version 30 on.
    p->con_placas_anclaje = FALSO;
    p->divEscalaPlacas = 20;
    p->con_dibujo_anclaje_perno = CIERTO;
    p->con_detalle_3d_placa = CIERTO;
}

// Makes a new BOOL array of n flags with the first "ciertos" of them CIERTO: flags_bool(15, 2)
// sets flags 0 and 1 and clears 2 to 14. With n = 0 the result is an empty array, not NULL. The
// caller owns it and gives it back through destruye.
static array_t *flags_bool(uint32_t n, int ciertos)
{
    array_t *a = arr_Crear(n, elem_BOOL, 0);
    for (uint32_t i = 0; i < n; i++)
        arr_SetBOOL(a, i, (int)i < ciertos ? CIERTO : FALSO);
    return a;
}

// Fills plano->u for the kind in plano->tipo, which must be set before the call. The union is
// cleared without freeing anything, so owned parts from an earlier use have to go through
// tpl_libera_opciones first. Some kinds get allocated members here (flag arrays, the label
// heading), so even a record with nothing but defaults must be released.
void tpl_plano_por_defecto(plano_t *plano, int32_t normaHorm)
{
    // Several defaults depend on this one comparison: measurement tables, the section scale, and a
    // group of layout labels are switched by normaHorm being 5.
    const BOOL n5 = normaHorm == 5;
    opciones_plano_t *u = &plano->u;
    // Whatever a case below does not mention stays zero: flags FALSO, decimals 0, pointers NULL.
    // The group selections rely on it, since zero groups with a NULL array is the empty state that
    // tpl_libera_grupos and w_grupos accept.
    memset(u, 0, sizeof *u);
    switch (plano->tipo) {
    case DESPIECE_PILARES: {
        desp_pil_t *d = &u->desp_pil;
        d->inicial = d->final = SIN_LIMITE;
        d->divEscalaH = d->divEscalaV = 50;
        d->con_despiece_en_detalle = CIERTO;
        d->con_resumen_medi = CIERTO;
        d->dibujar = DESPPIL_AMBOS;
        tpl_placas_por_defecto(&d->placas);
        break;
    }
    case PLANO_PLANTA:
    case PLANO_CARGAS: {
        pl_planta_t *p = &u->pl_planta;
        p->inicial = p->final = SIN_LIMITE;
        // The two kinds share one record and one block layout; their default scale is the
        // difference, 1:100 for PLANO_CARGAS and 1:50 for PLANO_PLANTA.
        p->divEscala = plano->tipo == PLANO_CARGAS ? 100 : 50;
        break;
    }
    case PLANO_VIGAS: {
        pl_vigas_t *v = &u->pl_vigas;
        v->inicial = v->final = SIN_LIMITE;
        v->divEscala = 50;
        // Sections start at 1:20 when normaHorm is 5, otherwise at the 1:50 of the drawing. The
        // reader replaces this value for files before version 5, see PLANO_VIGAS there.
        v->divEscalaSecciones = n5 ? 20 : 50;
        v->con_tabla_medi = v->con_resumen_medi = n5;
        v->unidadesVertices = v->unidadesArmado = v->unidadesEstribos = 1;
        break;
    }
    case PL_CIMENTACION: u->pl_cimentacion.divEscala = 50; break;
    case PLANO_REPLANTEO: {
        replanteo_t *r = &u->pl_replanteo;
        r->por_grupo = CIERTO;
        r->primero = r->ultimo = SIN_LIMITE;
        r->divEscala = 50;
        r->con_medicion_forjados = n5;
        r->unidades = 1;
        r->tamanyo = 2;
        r->pilares = r->pos_pilares = r->contornos_y_huecos = r->dim_huecos = r->pos_huecos = r->pos_contornos =
            r->vigas = r->secciones = r->lineas_acotacion = CIERTO;
        r->ref_pilares = r->dim_pilares = r->punto_fijo_pilares = r->ref_porticos = r->numeracion_vigas =
            r->dim_vigas = r->desniveles = r->espesores = n5;
        r->filos_vigas = normaHorm == 3;
        // Stays unset until a block is read: tpl_lee_opciones then takes the number from the
        // counter in the context. The writer does not store it.
        r->numero = SIN_LIMITE;
        break;
    }
    case PLANO_PORTICOS_3D: {
        pl_porticos_3d_t *p = &u->pl_porticos_3d;
        p->divEscala = 50;
        p->flags[0] = CIERTO;
        // 1.0 is also what opcional leaves when the file says "no_dibujar", so a value that is not
        // drawn is the same in a new record and in one read back.
        for (auto &o : p->opcional)
            o.valor = 1.0;
        tpl_placas_por_defecto(&p->placas);
        break;
    }
    case CUADRO_PILARES: {
        pl_cuadro_pilares_t *c = &u->pl_cuadro_pilares;
        c->inicial = c->final = SIN_LIMITE;
        c->divEscala = 50;
        c->con_resumen_medi = CIERTO;
        tpl_placas_por_defecto(&c->placas);
        break;
    }
    case CARGAS_CIMENTACION: {
        pl_cargas_cim_t *c = &u->pl_cargas_cim;
        c->divEscala = 50;
        c->unidades = 1;
        c->tamanyo = 2;
        c->con_ref_pilares = c->con_posicion = c->acotar_centro = c->con_arranques = c->con_momentos =
            c->cortantes = CIERTO;
        c->numero = SIN_LIMITE;
        break;
    }
    case CONDUCTOS_3D:
    case CONDUCTOS_PLANTA: {
        pl_conductos_t *c = &u->pl_conductos;
        c->inicial = c->final = SIN_LIMITE;
        c->divEscala = 50;
        c->acotado = plano->tipo == CONDUCTOS_PLANTA;
        c->unidades = 1;
        c->tamanyo = 2;
        break;
    }
    // Four kinds share this record. The basement wall kind differs in its 1:20 scale and in six
    // further flags, which the reader and the writer handle for that kind alone; for the other
    // three they stay FALSO.
    case PL_LOSAS_APOYADAS:
    case PL_MUROS_SOTANO:
    case PLANO_MENSULAS:
    case PLANO_STELMOX: {
        pl_familia_t *f = &u->pl_familia;
        f->divEscala = plano->tipo == PL_MUROS_SOTANO ? 20 : 50;
        f->tamanyo1 = 3;
        f->tamanyo2 = f->tamanyo3 = 2;
        f->unidades = 1;
        f->con_resumen_medi = CIERTO;
        if (plano->tipo == PL_MUROS_SOTANO)
            f->con_cuadro_de_cargas = f->con_cuadro_de_armaduras = f->con_caracteristicas_del_terreno =
                f->con_detalle_de_la_viga = f->incluir_detalle_coronacion = f->incluir_detalle_junta_base = CIERTO;
        break;
    }
    case PLANO_MELDRA: {
        pl_meldra_t *m = &u->pl_meldra;
        m->divEscala = 50;
        m->con_nudos = m->con_texto_nudos = CIERTO;
        m->tamanyoNudos = m->tamanyoTramos = 2;
        m->con_nudos_de_transicion = m->con_tramos = m->con_texto_tramos = CIERTO;
        m->grosor = m->tamanyo = 2;
        // The arrays are allocated here and owned by the record. The reader destroys them before
        // putting its own in their place, so their sizes are no limit on what a file may hold.
        m->flags1 = flags_bool(15, 0);
        m->flags2 = flags_bool(15, 0);
        m->flags3 = flags_bool(3, 1);
        m->con_marco2 = CIERTO;
        break;
    }
    case PLANO_ESCALERAS: {
        pl_escaleras_t *e = &u->pl_escaleras;
        e->dibujar_planta = e->dibujar_seccion = CIERTO;
        e->divEscalaPlanta = e->divEscalaSeccion = 20;
        e->con_armadura_en_planta = e->con_armado_aparte_en_seccion = e->con_cuadro_de_cargas = CIERTO;
        e->unidades = 1;
        e->con_resumen_medi = CIERTO;
        break;
    }
    case PLANO_TESTS: u->pl_tests.divEscala = 50; break;
    case PLANO_PUNZO: {
        pl_punzo_t *p = &u->pl_punzo;
        p->divEscala = 50;
        p->divEscalaDetalles = 100;
        p->tamanyoDetalles = p->tamanyo = 2;
        p->unidades = 1;
        p->con_resumen_medi = p->con_detalle_armadura = p->con_cuadro_de_armaduras = CIERTO;
        break;
    }
    case PLANO_ENVOL_VIGAS: {
        pl_envol_vigas_t *e = &u->pl_envol_vigas;
        e->divEscala = 100;
        e->tamanyoVertical = 200;
        e->dibujarMomentos = e->dibujarCortantes = e->dibujarTorsores = CIERTO;
        // Shares of the paper height in per cent. What is left goes to the torsion diagram: 45 and
        // 35 leave 20.
        e->porcentajeMomentos = 45;
        e->porcentajeCortantes = 35;
        break;
    }
    case PLANO_ETIQ_VIGAS:
        u->pl_etiq_vigas.divEscala = 75;
        // The heading is a string of its own from cad_duplica, because the reader and
        // tpl_libera_opciones hand the member to cad_libera. A literal must not be stored here.
        u->pl_etiq_vigas.cabeceraEtiqueta = cad_duplica("");
        break;
    case PLANO_ALZADO_MUROS: {
        pl_alzado_muros_t *a = &u->pl_alzado_muros;
        a->inicial = a->final = SIN_LIMITE;
        a->con_alzado = a->con_seccion = a->con_cuadro = a->con_arranque = a->con_armados = a->con_contorno = CIERTO;
        a->grosor1 = a->tamanyo1 = a->tamanyo2 = 2;
        a->grosor2 = 1;
        a->divEscala = 50;
        a->con_resumen_medi = CIERTO;
        break;
    }
    case PLANO_MELDRA_LONGIT: {
        pl_meldra_longit_t *m = &u->pl_meldra_longit;
        m->divEscalaH = 1000;
        m->divEscalaV = 100;
        // Each pair is whether the line is drawn and its thickness. The file keeps the two apart:
        // five words first, then the five thicknesses.
        m->rasante = {CIERTO, 2};
        m->terreno = {CIERTO, 1};
        m->conduccion = {CIERTO, 3};
        m->fondo = {FALSO, 1};
        m->pozo = {CIERTO, 3};
        // The first two of 15 flags start set, and the 11 of flags2 all do.
        m->flags1 = flags_bool(15, 2);
        m->flags2 = flags_bool(11, 11);
        m->valor = 35.;
        m->tamanyo = 2;
        break;
    }
    // A kind without a case is a programming error here. tpl_lee_opciones tests the range of the
    // kind before calling, so a bad number in a file is reported as a reading failure instead.
    default: ERROR_INTERNO(); break;
    }
}

/* ---------------------------------------------------------------- owned parts */

void tpl_libera_grupos(grupos_sel_t *g)
{
    // The array is tested in the loop condition, so a count left beside a NULL array is not
    // followed. Groups whose elementos is NULL are whole groups, or groups that a failed read did
    // not reach.
    for (uint16_t i = 0; g->seleccion_en_grupo != NULL && i < g->numGruposSel; i++)
        if (g->seleccion_en_grupo[i].elementos != NULL)
            mem_free(g->seleccion_en_grupo[i].elementos);
    if (g->seleccion_en_grupo != NULL)
        mem_free(g->seleccion_en_grupo);
    // Resetting both members makes a second call harmless and leaves a record that can be filled
    // again.
    g->seleccion_en_grupo = NULL;
    g->numGruposSel = 0;
}

// Gives d its own group array and its own element lists. What d pointed to is overwritten without
// being freed: tpl_copia_opciones has just assigned the whole record, so at that moment those
// pointers still belong to o.
static void copia_grupos(const grupos_sel_t *o, grupos_sel_t *d)
{
    d->numGruposSel = 0;
    d->seleccion_en_grupo = NULL;
    if (o->numGruposSel == 0 || o->seleccion_en_grupo == NULL)
        return;
    d->numGruposSel = o->numGruposSel;
    d->seleccion_en_grupo =
        static_cast<seleccion_grupo_t *>(mem_calloc(o->numGruposSel, sizeof(seleccion_grupo_t)));
    // The assignment takes over the plain members, nElementos included, and also o's elementos
    // pointer, which the two branches below must replace in either case.
    for (uint16_t i = 0; i < o->numGruposSel; i++) {
        d->seleccion_en_grupo[i] = o->seleccion_en_grupo[i];
        const seleccion_grupo_t *s = &o->seleccion_en_grupo[i];
        if (s->elementos != NULL && s->nElementos > 0) {
            d->seleccion_en_grupo[i].elementos = static_cast<uint16_t *>(mem_calloc(s->nElementos, sizeof(uint16_t)));
            memcpy(d->seleccion_en_grupo[i].elementos, s->elementos, s->nElementos * sizeof(uint16_t));
        } else {
            // A whole group may carry a count with no list, and that count is kept. The NULL also
            // cuts the pointer copied by the assignment above: if it stayed, both records would
            // free the same list.
            d->seleccion_en_grupo[i].elementos = NULL;
        }
    }
}

// Accepts a NULL array and leaves NULL behind, so releasing twice, or releasing after a failed
// read in flags, does no harm.
static void destruye(array_t **a)
{
    if (*a != NULL)
        arr_Destruir(*a);
    *a = NULL;
}

static array_t *copia_array(const array_t *a) { return a != NULL ? arr_Copiar(a) : NULL; }

// Frees what the kind owns and sets the pointers to NULL. The members share a union, so tipo must
// be the kind the record was filled for; another value would treat unrelated bytes as pointers. A
// new owned member has to be added here, in tpl_copia_opciones and in the defaults.
void tpl_libera_opciones(int32_t tipo, opciones_plano_t *u)
{
    switch (tipo) {
    case PLANO_ENVOL_VIGAS: tpl_libera_grupos(&u->pl_envol_vigas.grupos); break;
    case PLANO_ETIQ_VIGAS:
        tpl_libera_grupos(&u->pl_etiq_vigas.grupos);
        cad_libera(u->pl_etiq_vigas.cabeceraEtiqueta);
        u->pl_etiq_vigas.cabeceraEtiqueta = NULL;
        break;
    case PLANO_MELDRA:
        destruye(&u->pl_meldra.flags1);
        destruye(&u->pl_meldra.flags2);
        destruye(&u->pl_meldra.flags3);
        break;
    case PLANO_MELDRA_LONGIT:
        destruye(&u->pl_meldra_longit.flags1);
        destruye(&u->pl_meldra_longit.flags2);
        break;
    // The remaining kinds hold plain values and own nothing.
    default: break;
    }
}

// Copies the whole union first and then replaces the owned pointers by copies, so that the two
// records can be released separately. Whatever d owned before is overwritten, so release it first.
// o and d must be different records: with one and the same, copia_grupos would clear the source
// before reading it.
void tpl_copia_opciones(int32_t tipo, const opciones_plano_t *o, opciones_plano_t *d)
{
    *d = *o;
    switch (tipo) {
    case PLANO_ENVOL_VIGAS: copia_grupos(&o->pl_envol_vigas.grupos, &d->pl_envol_vigas.grupos); break;
    case PLANO_ETIQ_VIGAS:
        copia_grupos(&o->pl_etiq_vigas.grupos, &d->pl_etiq_vigas.grupos);
        d->pl_etiq_vigas.cabeceraEtiqueta =
            o->pl_etiq_vigas.cabeceraEtiqueta != NULL ? cad_duplica(o->pl_etiq_vigas.cabeceraEtiqueta) : NULL;
        break;
    case PLANO_MELDRA:
        d->pl_meldra.flags1 = copia_array(o->pl_meldra.flags1);
        d->pl_meldra.flags2 = copia_array(o->pl_meldra.flags2);
        d->pl_meldra.flags3 = copia_array(o->pl_meldra.flags3);
        break;
    case PLANO_MELDRA_LONGIT:
        d->pl_meldra_longit.flags1 = copia_array(o->pl_meldra_longit.flags1);
        d->pl_meldra_longit.flags2 = copia_array(o->pl_meldra_longit.flags2);
        break;
    default: break;
    }
}

/* ---------------------------------------------------------------- reading steps */

static BOOL rango(tpl_lector_t *l, uint16_t *ini, uint16_t *fin)
{
    // Two numbers on one line, as w_rango writes them: "1, 3" followed by its label gives ini 1
    // and fin 3. The second read is the one that finishes the line. Both limits are those of
    // uint16_t, so the casts lose nothing and SIN_LIMITE passes.
    int64_t a, b;
    BOOL ok = tlec_entero(l, 0, UINT16_MAX, &a, "el primero del intervalo") &&
              tlec_entero_ln(l, 0, UINT16_MAX, &b, "el \xA3ltimo del intervalo");
    *ini = (uint16_t)a;
    *fin = (uint16_t)b;
    return ok;
}

static BOOL par(tpl_lector_t *l, int32_t *a, int32_t *b, const char *que)
{
    // Same pattern as rango for two int32_t values. Both share the text que, so a report does not
    // tell which of the two was wrong.
    int64_t x, y;
    BOOL ok = tlec_entero(l, INT32_MIN, INT32_MAX, &x, que) && tlec_entero_ln(l, INT32_MIN, INT32_MAX, &y, que);
    *a = (int32_t)x;
    *b = (int32_t)y;
    return ok;
}

static BOOL unidades(tpl_lector_t *l, int32_t *u, uint16_t *d)
{
    // Units and decimals share a line. The units are kept in an int32_t but limited to 16 bits,
    // which matches the %hu that w_unidades writes.
    int64_t x, y;
    BOOL ok = tlec_entero(l, 0, UINT16_MAX, &x, "las unidades") &&
              tlec_entero_ln(l, 0, UINT16_MAX, &y, "los decimales");
    *u = (int32_t)x;
    *d = (uint16_t)y;
    return ok;
}

// Reads a line that must be one of two words and stores which it was. It puts the destination
// first and the words after it, in the order of the ttex_palabra calls of the writer.
static BOOL palabra(tpl_lector_t *l, int16_t *v, const char *cierto, const char *falso)
{
    return tlec_palabra(l, cierto, falso, v);
}

// A flag field named by its CIERTO word, "con_x" / "sin_x".
static BOOL con(tpl_lector_t *l, int16_t *v, const char *nombre)
{
    // The FALSO word is made by putting "sin" in place of the first three characters: "con_cotas"
    // gives "sin_cotas". So nombre must begin with "con" and stay under 64 characters, or the word
    // compared would be cut short. w_con builds its words by the same rule.
    char falso[64];
    snprintf(falso, sizeof falso, "sin%s", nombre + 3);
    return tlec_palabra(l, nombre, falso, v);
}

// The four lines in the order of w_placas. This form exists from version 41 on; older
// PLANO_PORTICOS_3D blocks spread parts of it over two places and do not come through here.
static BOOL placas(tpl_lector_t *l, placas_anclaje_t *p)
{
    return palabra(l, &p->con_placas_anclaje, "con_placas_anclaje", "sin_placas_anclaje") &&
           tlec_i32_ln(l, &p->divEscalaPlacas, "el divisor de la escala de placas") &&
           palabra(l, &p->con_dibujo_anclaje_perno, "con_dibujo_anclaje_perno", "sin_dibujo_anclaje_perno") &&
           palabra(l, &p->con_detalle_3d_placa, "con_detalle_3d_placa", "sin_detalle_3d_placa");
}

static BOOL grupos(tpl_lector_t *l, grupos_sel_t *g)
{
    // Emptied before the first read, so that whichever step fails, the record can be handed to
    // tpl_libera_grupos.
    g->numGruposSel = 0;
    g->seleccion_en_grupo = NULL;
    uint16_t n;
    if (!tlec_u16_ln(l, &n, "el n\xA3mero de grupos"))
        return FALSO;
    // A group takes at least two lines, its word and its type with the count. The count is checked
    // against the rest of the file before memory is asked for: 300 groups need 600 lines and are
    // refused when 500 remain.
    if ((int64_t)n * 2 > tlec_lineas_restantes(l))
        return tlec_falla_en(l, tlec_linea_leida(l), "%u grupos que el fichero no puede tener", n);
    if (n == 0)
        return CIERTO;
    // The zeroed array and its count are stored together before the groups are read. If the read
    // stops at group 3, groups after it have a NULL list and the whole can still be released.
    g->seleccion_en_grupo = static_cast<seleccion_grupo_t *>(mem_calloc(n, sizeof(seleccion_grupo_t)));
    g->numGruposSel = n;
    for (uint16_t i = 0; i < n; i++) {
        seleccion_grupo_t *s = &g->seleccion_en_grupo[i];
        int64_t tipo, ne;
        if (!palabra(l, &s->esPosibleSeleccionar, "con_seleccion", "sin_seleccion") ||
            !tlec_entero(l, SEL_GRUPO_TODOS, SEL_GRUPO_VARIOS, &tipo, "la selecci\xA2n del grupo") ||
            !tlec_entero_ln(l, 0, UINT16_MAX, &ne, "el n\xA3mero de p\xA2rticos"))
            return FALSO;
        s->tipo_seleccion = (int32_t)tipo;
        // A group with count 0 has no third line, neither for a whole group nor for a list;
        // w_grupos leaves it out in the same way. Skipping a line here would swallow the word of
        // the next group.
        if (ne == 0)
            continue;
        if (tipo != SEL_GRUPO_VARIOS) {
            s->nElementos = (uint16_t)ne;   // the count of a whole group; its line holds nothing
            if (!tlec_salta_linea(l))
                return FALSO;
            continue;
        }
        // An upper bound before allocating: each number needs a digit and, except the last, a
        // separator. With 10 bytes left at most 6 elements pass this test.
        if (ne > (int64_t)(l->n - l->pos) / 2 + 1)
            return tlec_falla(l, "%d p\xA2rticos que el fichero no puede tener", (int)ne);
        s->elementos = static_cast<uint16_t *>(mem_calloc((size_t)ne, sizeof(uint16_t)));
        s->nElementos = (uint16_t)ne;
        // The elements must stand on one line. The line number is kept to notice when reading has
        // moved on to another, which means that the list was shorter than its count.
        int32_t linea = l->linea;
        for (int64_t k = 0; k < ne; k++) {
            int64_t e;
            if (!tlec_entero(l, 0, UINT16_MAX, &e, "un p\xA2rtico"))
                return FALSO;
            if (l->linea != linea)
                return tlec_falla(l, "faltan p\xA2rticos en la l\xA1nea %d", (int)linea);
            s->elementos[k] = (uint16_t)e;
        }
        // After the last element the reader is still on the list's line; this takes it to the word
        // of the next group.
        if (!tlec_salta_linea(l))
            return FALSO;
    }
    return CIERTO;
}

static BOOL opcional(tpl_lector_t *l, valor_opcional_t *o)
{
    // The value line exists only after "dibujar". With "no_dibujar" nothing more is read and the
    // value is 1.0, the default of a new record.
    o->valor = 1.0;
    if (!palabra(l, &o->dibujar, "dibujar", "no_dibujar"))
        return FALSO;
    return !o->dibujar || tlec_double_ln(l, &o->valor, "un valor");
}

// A BOOL array in its text form: the count, then one word a line.
static BOOL flags(tpl_lector_t *l, array_t **a)
{
    // The array from the defaults is destroyed first. If the count then fails, *a is left NULL,
    // which destruye, copia_array and w_flags accept.
    destruye(a);
    int64_t n;
    if (!tlec_entero_ln(l, 0, UINT32_MAX, &n, "el n\xA3mero de opciones"))
        return FALSO;
    // One line per flag, so a count above the lines that remain cannot be true. It is refused
    // before the array is created.
    if (n > tlec_lineas_restantes(l))
        return tlec_falla_en(l, tlec_linea_leida(l), "%lld opciones que el fichero no puede tener", (long long)n);
    *a = arr_Crear((uint32_t)n, elem_BOOL, 0);
    // The array already belongs to the record while it is being filled, so a wrong word half-way
    // leaves it to tpl_libera_opciones.
    for (int64_t i = 0; i < n; i++) {
        int16_t v;
        if (!palabra(l, &v, "CIERTO", "FALSO"))
            return FALSO;
        arr_SetBOOL(*a, (uint32_t)i, v);
    }
    return CIERTO;
}

// Stored ranges outside the job follow it: an initial above the count
// becomes the count, a final above it the last.
static void ajusta_rango(uint16_t *ini, uint16_t *fin, int32_t num, BOOL viejo)
{
    // The plans counted in groups pass viejo for files before version 19, where an open start
    // meant the first one. This goes first, so that the 1 is still clamped below if the job has
    // none.
    if (viejo && *ini == SIN_LIMITE)
        *ini = 1;
    // With num = 5, a range of 9 to 12 becomes 5 to SIN_LIMITE. A negative num means that the
    // count is not known and switches off both clamps. The cast fits, as num is below a uint16_t
    // value here.
    if (*ini != SIN_LIMITE && num >= 0 && *ini > num)
        *ini = (uint16_t)num;
    // The end becomes open rather than num, so the range goes on following the job if it grows
    // later.
    if (*fin != SIN_LIMITE && num >= 0 && *fin > num)
        *fin = SIN_LIMITE;
}

// The first file version that may hold each kind, indexed by the kind's number. The order is that
// of the kinds, and a new kind needs its entry here: one left out would be 0 and so accepted in
// files of any version.
static const int s_version_minima[NUM_TIPOS_PLANO] = {0,  0,  0,  0,  0,  0,  0,  0,  15, 15, 16, 23,
                                                      23, 23, 23, 23, 23, 23, 26, 26, 32, 34, 0};

// Kinds outside the table answer 0 instead of reading past its ends.
int tpl_version_minima(int32_t tipo) { return tipo >= 0 && tipo < NUM_TIPOS_PLANO ? s_version_minima[tipo] : 0; }

/* ---------------------------------------------------------------- reading a block */

BOOL tpl_lee_opciones(tpl_lector_t *l, plano_t *plano, tpl_contexto_t *ctx)
{
    // Reads the block of the kind already stored in plano->tipo, in four steps: defaults,
    // corrections for older versions, the lines of the file, and the fitting of ranges to the job.
    // Each line is read under "ok &&", so the first failure stops the rest. After a failure in the
    // block the record is partly filled but can still be released.
    const int v = l->version;
    const int32_t t = plano->tipo;
    // This test and the next come before plano->u is touched, so a refused kind leaves the record
    // as it was. They also guard the index into s_version_minima.
    if (t < 0 || t >= NUM_TIPOS_PLANO)
        return tlec_falla(l, "tipo de plano %d fuera de 0 a %d", (int)t, NUM_TIPOS_PLANO - 1);
    // For example, the kind numbered 8 has 15 in the table: found in a version 14 file, it is an
    // error and not an old form of the block.
    if (v < s_version_minima[t])
        return tlec_falla(l, "tipo de plano %d en un fichero de versi\xA2n %d (desde la %d)", (int)t, v,
                          s_version_minima[t]);
    tpl_plano_por_defecto(plano, ctx->normaHorm);   // the new and old-file values
    opciones_plano_t *u = &plano->u;
    BOOL ok = CIERTO;
    switch (t) {
    case DESPIECE_PILARES: {
        desp_pil_t *d = &u->desp_pil;
        if (v < 6)
            d->con_despiece_en_tabla = FALSO;
        ok = rango(l, &d->inicial, &d->final) && par(l, &d->divEscalaH, &d->divEscalaV, "los divisores");
        if (ok && v >= 6)
            ok = con(l, &d->con_despiece_en_detalle, "con_despiece_en_detalle") &&
                 con(l, &d->con_despiece_en_tabla, "con_despiece_en_tabla");
        if (ok && v >= 7)
            ok = con(l, &d->con_resumen_medi, "con_resumen_medi");
        // Files before version 14 keep DESPPIL_AMBOS from the defaults. The limits are the ones
        // that the writer asserts.
        if (ok && v >= 14) {
            int64_t x;
            ok = tlec_entero_ln(l, DESPPIL_SOLO_PILARES, DESPPIL_AMBOS, &x, "qu\x82 se dibuja");
            d->dibujar = (int32_t)x;
        }
        if (ok && v >= 41)
            ok = placas(l, &d->placas);
        if (ok)
            ajusta_rango(&d->inicial, &d->final, ctx->numPlantas, FALSO);
        break;
    }
    case PLANO_PLANTA:
    case PLANO_CARGAS: {
        pl_planta_t *p = &u->pl_planta;
        ok = rango(l, &p->inicial, &p->final) && tlec_u16_ln(l, &p->numPlanoTipo, "el tipo de plano") &&
             tlec_i32_ln(l, &p->divEscala, "el divisor de la escala");
        if (ok && v >= 1)
            ok = con(l, &p->con_tabla_medi, "con_tabla_medi");
        if (ok && v >= 2)
            ok = con(l, &p->con_resumen_medi, "con_resumen_medi");
        if (ok) {
            // These plans count in groups, unlike the column ones above, and their files before
            // version 19 need the old rule for an open start.
            ajusta_rango(&p->inicial, &p->final, ctx->numGrupos, v < 19);
            // A type that the job does not have falls back to type 0 with a warning, and the block
            // still counts as read. With 4 types, 0 to 3 are kept and 4 becomes 0. When the
            // context gives no types the number is left alone.
            if (ctx->numTiposPlanoPlanta > 0 && p->numPlanoTipo >= ctx->numTiposPlanoPlanta) {
                aviso_interno("#495#", CIERTO);
                p->numPlanoTipo = 0;
            }
        }
        break;
    }
    case PLANO_VIGAS: {
        pl_vigas_t *p = &u->pl_vigas;
        // Such files have no lines for these two flags, and the default would switch them on when
        // normaHorm is 5.
        if (v < 4)
            p->con_tabla_medi = p->con_resumen_medi = FALSO;
        ok = rango(l, &p->inicial, &p->final) && tlec_i32_ln(l, &p->divEscala, "el divisor de la escala");
        // Has to follow the reading of divEscala: an old file at 1:100 gets its sections at 1:100
        // too, not at the 1:20 or 1:50 of a new record.
        p->divEscalaSecciones = p->divEscala;   // before version 5
        if (ok && v >= 5)
            ok = tlec_i32_ln(l, &p->divEscalaSecciones, "el divisor de las secciones");
        if (ok && v >= 4)
            ok = con(l, &p->con_tabla_medi, "con_tabla_medi") && con(l, &p->con_resumen_medi, "con_resumen_medi");
        if (ok && v >= 31)
            ok = unidades(l, &p->unidadesVertices, &p->decimalesVertices) &&
                 unidades(l, &p->unidadesArmado, &p->decimalesArmado) &&
                 unidades(l, &p->unidadesEstribos, &p->decimalesEstribos);
        if (ok)
            ajusta_rango(&p->inicial, &p->final, ctx->numGrupos, v < 19);
        break;
    }
    case PL_CIMENTACION:
        ok = tlec_u16_ln(l, &u->pl_cimentacion.numPlanoTipo, "el tipo de plano") &&
             tlec_i32_ln(l, &u->pl_cimentacion.divEscala, "el divisor de la escala");
        break;
    case PLANO_REPLANTEO: {
        replanteo_t *r = &u->pl_replanteo;
        // The corrections for old files come before the reading, because lines that do exist must
        // win over them. They undo defaults that depend on normaHorm or are CIERTO, so an old plan
        // does not gain labels it did not have.
        if (v < 12)
            r->con_medicion_forjados = FALSO;
        if (v < 3)
            r->ref_pilares = r->ref_brochales = r->ref_porticos = FALSO;
        if (v < 17)
            r->numeracion_vigas = FALSO;
        ok = palabra(l, &r->por_grupo, "por_grupo", "por_planta") && rango(l, &r->primero, &r->ultimo) &&
             tlec_i32_ln(l, &r->divEscala, "el divisor de la escala");
        if (ok && v >= 12)
            ok = con(l, &r->con_medicion_forjados, "con_medicion_forjados");
        if (ok && v >= 8) {
            ok = unidades(l, &r->unidades, &r->decimales);
            // In versions 8 and 9 the decimals for unit 0 are raised by one while they are 2 or
            // less: "0, 2" becomes 0 and 3, and "0, 3" stays. From version 10 on the number is
            // taken as written.
            if (ok && (v == 8 || v == 9) && r->unidades == 0 && r->decimales <= 2)
                r->decimales++;
        }
        if (ok && v >= 11)
            ok = tlec_tamanyo(l, &r->tamanyo);
        ok = ok && con(l, &r->pilares, "con_pilares");
        // The detail lines are in the file only after "con_pilares". The same holds for the
        // contour and beam groups below, and the writer leaves them out under the same conditions.
        if (ok && r->pilares) {
            if (v >= 3)
                ok = con(l, &r->ref_pilares, "con_ref_pilares");
            ok = ok && con(l, &r->dim_pilares, "con_dimensiones") && con(l, &r->pos_pilares, "con_posicion") &&
                 con(l, &r->punto_fijo_pilares, "con_punto_fijo");
        } else {
            // Without this the details would keep the CIERTO of the defaults although their group
            // is off.
            r->ref_pilares = r->dim_pilares = r->pos_pilares = r->punto_fijo_pilares = FALSO;
        }
        ok = ok && con(l, &r->contornos_y_huecos, "con_contornos");
        if (ok && r->contornos_y_huecos)
            ok = con(l, &r->dim_huecos, "con_dim_huecos") && con(l, &r->pos_huecos, "con_pos_huecos") &&
                 con(l, &r->pos_contornos, "con_pos_contornos");
        else
            r->dim_huecos = r->pos_huecos = r->pos_contornos = FALSO;
        ok = ok && con(l, &r->vigas, "con_vigas");
        if (ok && r->vigas) {
            // Inside the beam group some lines came with later versions: references with 3,
            // numbering with 17, edges with 21. For files of versions 17 to 20 filos_vigas keeps
            // its default, which is CIERTO when normaHorm is 3.
            if (v >= 3)
                ok = con(l, &r->ref_brochales, "con_ref_brochales") && con(l, &r->ref_porticos, "con_ref_porticos");
            if (ok && v >= 17)
                ok = con(l, &r->numeracion_vigas, "con_numeracion_vigas");
            ok = ok && con(l, &r->dim_vigas, "con_dimensiones") && con(l, &r->desniveles, "con_desniveles") &&
                 con(l, &r->espesores, "con_espesores") && con(l, &r->secciones, "con_secciones") &&
                 con(l, &r->lineas_acotacion, "con_lineas_acotacion");
            if (ok && v >= 21)
                ok = con(l, &r->filos_vigas, "con_filos_vigas");
        } else {
            r->ref_brochales = r->ref_porticos = r->numeracion_vigas = r->dim_vigas = r->desniveles =
                r->espesores = r->secciones = r->lineas_acotacion = r->filos_vigas = FALSO;
        }
        if (ok) {
            // por_grupo decides whether the range counts groups or floors, so it has to be read
            // before this point.
            ajusta_rango(&r->primero, &r->ultimo, r->por_grupo ? ctx->numGrupos : ctx->numPlantas, v < 19);
            // Numbers are given in reading order from the shared context. A block that fails takes
            // none, so the numbers have no gaps.
            r->numero = ctx->numReplanteo++;
        }
        break;
    }
    case PLANO_PORTICOS_3D: {
        pl_porticos_3d_t *p = &u->pl_porticos_3d;
        // nombres[i] is the word for flags[i], and its order is the order of lines in the file.
        // The writer has a table of its own that must be kept equal to this one.
        static const char *const nombres[PL3D_NUM_FLAGS] = {
            "con_num_nudos", "con_cotas", "con_tipos_barra", "con_tipo_acero", "con_longitud_barras",
            "con_coef_pandeo_plano_xy", "con_coef_pandeo_plano_xz", "con_flecha_lim_maxima_abs_plano_xy",
            "con_flecha_lim_maxima_abs_plano_xz", "con_flecha_lim_maxima_rel_plano_xy",
            "con_flecha_lim_maxima_rel_plano_xz", "con_flecha_lim_activa_abs_plano_xy",
            "con_flecha_lim_activa_abs_plano_xz", "con_flecha_lim_activa_rel_plano_xy",
            "con_flecha_lim_activa_rel_plano_xz"};
        ok = tlec_i32_ln(l, &p->divEscala, "el divisor de la escala");
        // The plate data moved between versions. From 41 on the four lines stand here; version 40
        // has just the divisor here; before that there is none, and the default 20 stays.
        if (ok && v >= 41)
            ok = placas(l, &p->placas);
        else if (ok && v == 40)
            ok = tlec_i32_ln(l, &p->placas.divEscalaPlacas, "el divisor de la escala de placas");
        ok = ok && tlec_i32_ln(l, &p->indiceVista, "el \xA1ndice de la vista");
        for (int i = 0; ok && i < PL3D_NUM_FLAGS; i++)
            ok = con(l, &p->flags[i], nombres[i]);
        for (int i = 0; ok && i < PL3D_NUM_OPCIONALES; i++)
            ok = opcional(l, &p->opcional[i]);
        ok = ok && palabra(l, &p->perfil_real, "perfil_real", "ejes_perfil") &&
             con(l, &p->con_zapatas, "con_zapatas");
        // The older place of the plate flags, after con_zapatas: the first from version 30, the
        // other two from 33, none of them after 40. A version 35 file thus keeps the default
        // divisor and reads three words here.
        if (ok && v >= 30 && v <= 40)
            ok = palabra(l, &p->placas.con_placas_anclaje, "con_placas_anclaje", "sin_placas_anclaje");
        if (ok && v >= 33 && v <= 40)
            ok = palabra(l, &p->placas.con_dibujo_anclaje_perno, "con_dibujo_anclaje_perno",
                         "sin_dibujo_anclaje_perno") &&
                 palabra(l, &p->placas.con_detalle_3d_placa, "con_detalle_3d_placa", "sin_detalle_3d_placa");
        break;
    }
    case CUADRO_PILARES: {
        pl_cuadro_pilares_t *c = &u->pl_cuadro_pilares;
        // An old file draws both lengths, while a new record has them off. The rule therefore
        // cannot come from the defaults and is set here.
        if (v < 22)
            c->dibujar_longitud_barras = c->dibujar_longitud_estribos = CIERTO;
        ok = rango(l, &c->inicial, &c->final) && tlec_i32_ln(l, &c->divEscala, "el divisor de la escala") &&
             con(l, &c->con_resumen_medi, "con_resumen_medi");
        if (ok && v >= 13)
            ok = con(l, &c->con_estribos, "con_estribos");
        if (ok && v >= 22)
            ok = palabra(l, &c->dibujar_longitud_barras, "dibujar_longitud_barras", "no_dibujar_longitud_barras") &&
                 palabra(l, &c->dibujar_longitud_estribos, "dibujar_longitud_estribos",
                         "no_dibujar_longitud_estribos");
        if (ok && v >= 41)
            ok = placas(l, &c->placas);
        if (ok)
            ajusta_rango(&c->inicial, &c->final, ctx->numPlantas, FALSO);
        break;
    }
    case CARGAS_CIMENTACION: {
        pl_cargas_cim_t *c = &u->pl_cargas_cim;
        // Old files dimension to the fixed point; the default for a new record is the centre.
        if (v < 22)
            c->acotar_centro = FALSO;
        ok = tlec_i32_ln(l, &c->divEscala, "el divisor de la escala") && unidades(l, &c->unidades, &c->decimales) &&
             tlec_tamanyo(l, &c->tamanyo) && con(l, &c->con_ref_pilares, "con_ref_pilares") &&
             con(l, &c->con_dimensiones, "con_dimensiones") && con(l, &c->con_posicion, "con_posicion") &&
             con(l, &c->con_punto_fijo, "con_punto_fijo");
        if (ok && v >= 22)
            ok = palabra(l, &c->acotar_centro, "acotar_centro", "acotar_punto_fijo");
        ok = ok && con(l, &c->con_desniveles, "con_desniveles") && con(l, &c->con_arranques, "con_arranques") &&
             con(l, &c->con_momentos, "con_momentos") && con(l, &c->cortantes, "con_cortantes");
        // Numbered like the PLANO_REPLANTEO blocks but from a counter of its own.
        if (ok)
            c->numero = ctx->numCargas++;
        break;
    }
    case CONDUCTOS_3D:
    case CONDUCTOS_PLANTA: {
        pl_conductos_t *c = &u->pl_conductos;
        ok = rango(l, &c->inicial, &c->final) && tlec_i32_ln(l, &c->divEscala, "el divisor de la escala") &&
             palabra(l, &c->unifilar, "unifilar", "real") && palabra(l, &c->acotado, "acotado", "sin_acotar") &&
             unidades(l, &c->unidades, &c->decimales) && tlec_tamanyo(l, &c->tamanyo);
        // The 3D kind counts floors and the plan kind counts groups; the writer picks the label of
        // the range by the same distinction.
        if (ok)
            ajusta_rango(&c->inicial, &c->final, t == CONDUCTOS_3D ? ctx->numPlantas : ctx->numGrupos, FALSO);
        break;
    }
    case PL_LOSAS_APOYADAS:
    case PL_MUROS_SOTANO:
    case PLANO_MENSULAS:
    case PLANO_STELMOX: {
        pl_familia_t *f = &u->pl_familia;
        ok = tlec_i32_ln(l, &f->divEscala, "el divisor de la escala") && tlec_tamanyo(l, &f->tamanyo1) &&
             tlec_tamanyo(l, &f->tamanyo2) && unidades(l, &f->unidades, &f->decimales) &&
             tlec_tamanyo(l, &f->tamanyo3) && con(l, &f->con_tabla_medi, "con_tabla_medi") &&
             con(l, &f->con_resumen_medi, "con_resumen_medi");
        if (ok && t == PL_MUROS_SOTANO)
            ok = con(l, &f->con_cuadro_de_cargas, "con_cuadro_de_cargas") &&
                 con(l, &f->con_cuadro_de_armaduras, "con_cuadro_de_armaduras") &&
                 con(l, &f->con_caracteristicas_del_terreno, "con_caracteristicas_del_terreno") &&
                 con(l, &f->con_detalle_de_la_viga, "con_detalle_de_la_viga") &&
                 palabra(l, &f->incluir_detalle_coronacion, "incluir_detalle_coronacion",
                         "no_incluir_detalle_coronacion") &&
                 palabra(l, &f->incluir_detalle_junta_base, "incluir_detalle_junta_base",
                         "no_incluir_detalle_junta_base");
        break;
    }
    case PLANO_MELDRA: {
        pl_meldra_t *m = &u->pl_meldra;
        // Files without these lists get empty arrays instead of the 15 and 3 default flags. The
        // defaults are destroyed first because the record owns them. Empty arrays are written back
        // as a count of 0.
        if (v < 27) {
            destruye(&m->flags1);
            destruye(&m->flags2);
            m->flags1 = flags_bool(0, 0);
            m->flags2 = flags_bool(0, 0);
        }
        if (v < 28) {
            destruye(&m->flags3);
            m->flags3 = flags_bool(0, 0);
        }
        ok = tlec_i32_ln(l, &m->divEscala, "el divisor de la escala") && con(l, &m->con_nudos, "con_nudos") &&
             con(l, &m->con_texto_nudos, "con_texto_nudos") &&
             con(l, &m->con_texto_adicional_nudos, "con_texto_adicional_nudos") && tlec_tamanyo(l, &m->tamanyoNudos) &&
             tlec_tamanyo(l, &m->tamanyoTramos) && con(l, &m->con_nudos_de_transicion, "con_nudos_de_transicion") &&
             con(l, &m->con_tramos, "con_tramos") && con(l, &m->con_texto_tramos, "con_texto_tramos") &&
             con(l, &m->con_texto_adicional_tramos, "con_texto_adicional_tramos") && tlec_grosor(l, &m->grosor) &&
             tlec_tamanyo(l, &m->tamanyo);
        // The number is read without finishing its line, because from version 28 on the count of
        // flags3 follows on it: "7", a tab and "3" give numero 7 and three flags. Version 27 has
        // nothing more there, so the rest of the line is skipped.
        if (ok && v >= 27) {
            int64_t x;
            ok = flags(l, &m->flags1) && flags(l, &m->flags2) && tlec_entero(l, 0, UINT32_MAX, &x, "un n\xA3mero");
            m->numero = (uint32_t)x;
            if (ok && v < 28)
                ok = tlec_salta_linea(l);
        }
        if (ok && v >= 28)
            ok = flags(l, &m->flags3);   // its count shares the number's line
        // Both frame flags use the same two words, so their order alone tells them apart:
        // con_marco1 is first.
        if (ok && v >= 29)
            ok = palabra(l, &m->con_marco1, "con_marco", "sin_marco") &&
                 palabra(l, &m->con_marco2, "con_marco", "sin_marco");
        break;
    }
    case PLANO_ESCALERAS: {
        pl_escaleras_t *e = &u->pl_escaleras;
        ok = palabra(l, &e->dibujar_planta, "dibujar_planta", "no_dibujar_planta") &&
             palabra(l, &e->dibujar_seccion, "dibujar_seccion", "no_dibujar_seccion") &&
             tlec_i32_ln(l, &e->divEscalaPlanta, "el divisor de la planta") &&
             tlec_i32_ln(l, &e->divEscalaSeccion, "el divisor de la secci\xA2n") &&
             con(l, &e->con_armadura_en_planta, "con_armadura_en_planta") &&
             con(l, &e->con_armado_aparte_en_seccion, "con_armado_aparte_en_seccion") &&
             con(l, &e->con_cuadro_de_cargas, "con_cuadro_de_cargas") && unidades(l, &e->unidades, &e->decimales) &&
             con(l, &e->con_tabla_medi, "con_tabla_medi") && con(l, &e->con_resumen_medi, "con_resumen_medi");
        break;
    }
    case PLANO_TESTS: ok = tlec_i32_ln(l, &u->pl_tests.divEscala, "el divisor de la escala"); break;
    case PLANO_PUNZO: {
        pl_punzo_t *p = &u->pl_punzo;
        if (v < 24)
            p->con_cuadro_de_armaduras = FALSO;
        ok = tlec_i32_ln(l, &p->divEscala, "el divisor de la escala") && unidades(l, &p->unidades, &p->decimales) &&
             tlec_tamanyo(l, &p->tamanyo) && con(l, &p->con_tabla_medi, "con_tabla_medi") &&
             con(l, &p->con_resumen_medi, "con_resumen_medi") &&
             con(l, &p->con_detalle_armadura, "con_detalle_armadura");
        if (ok && v >= 24)
            ok = con(l, &p->con_cuadro_de_armaduras, "con_cuadro_de_armaduras");
        // The detail scale and text size are the last lines of the block; before version 25 the
        // defaults 1:100 and 2 stay.
        if (ok && v >= 25)
            ok = tlec_i32_ln(l, &p->divEscalaDetalles, "el divisor de los detalles") &&
                 tlec_tamanyo(l, &p->tamanyoDetalles);
        break;
    }
    case PLANO_ENVOL_VIGAS: {
        pl_envol_vigas_t *e = &u->pl_envol_vigas;
        // Zeroed because the two assignments after the chain run even when it stopped early. The
        // limit of 255 keeps the values within uint8_t.
        int64_t a = 0, b = 0;
        ok = tlec_i32_ln(l, &e->divEscala, "el divisor de la escala") && grupos(l, &e->grupos) &&
             tlec_u16_ln(l, &e->tamanyoVertical, "el tama\xA4o vertical") &&
             con(l, &e->dibujarMomentos, "con_momentos") && con(l, &e->dibujarCortantes, "con_cortantes") &&
             con(l, &e->dibujarTorsores, "con_torsores") &&
             tlec_entero(l, 0, 255, &a, "el porcentaje de momentos") &&
             tlec_entero_ln(l, 0, 255, &b, "el porcentaje de cortantes");
        e->porcentajeMomentos = (uint8_t)a;
        e->porcentajeCortantes = (uint8_t)b;
        break;
    }
    case PLANO_ETIQ_VIGAS: {
        pl_etiq_vigas_t *e = &u->pl_etiq_vigas;
        char buf[TAM_LINEA_TPL];
        // The heading is free text and is read as a whole line, the last of the block.
        ok = tlec_i32_ln(l, &e->divEscala, "el divisor de la escala") && grupos(l, &e->grupos) &&
             palabra(l, &e->por_plantas, "por_plantas", "por_grupos") &&
             tlec_linea(l, buf, sizeof buf, "la cabecera de las etiquetas");
        // The heading is replaced only when the complete block was read, so after a failure the
        // record still owns a valid string. The old one is freed first.
        if (ok) {
            cad_libera(e->cabeceraEtiqueta);
            e->cabeceraEtiqueta = cad_duplica(buf);
        }
        break;
    }
    case PLANO_ALZADO_MUROS: {
        pl_alzado_muros_t *a = &u->pl_alzado_muros;
        // Plans from before version 38 show the table, while a new record has it off;
        // con_resumen_medi keeps its CIERTO default.
        if (v < 38)
            a->con_tabla_medi = CIERTO;
        ok = rango(l, &a->inicial, &a->final) && tlec_i32_ln(l, &a->divEscala, "el divisor de la escala");
        // Version 37 brought ten lines at once. An older file has just the range and the scale,
        // and keeps the defaults for the contents and the pen and text sizes.
        if (ok && v >= 37)
            ok = con(l, &a->con_alzado, "con_alzado") && con(l, &a->con_seccion, "con_seccion") &&
                 con(l, &a->con_cuadro, "con_cuadro") && con(l, &a->con_arranque, "con_arranque") &&
                 con(l, &a->con_armados, "con_armados") && con(l, &a->con_contorno, "con_contorno") &&
                 tlec_grosor(l, &a->grosor1) && tlec_tamanyo(l, &a->tamanyo1) && tlec_grosor(l, &a->grosor2) &&
                 tlec_tamanyo(l, &a->tamanyo2);
        if (ok && v >= 38)
            ok = con(l, &a->con_tabla_medi, "con_tabla_medi") && con(l, &a->con_resumen_medi, "con_resumen_medi");
        if (ok && v >= 39)
            ok = con(l, &a->con_recubrimiento, "con_recubrimiento");
        if (ok && v >= 42)
            ok = con(l, &a->con_armados_en_alzado, "con_armados_en_alzado");
        if (ok)
            ajusta_rango(&a->inicial, &a->final, ctx->numPlantas, FALSO);
        break;
    }
    case PLANO_MELDRA_LONGIT: {
        pl_meldra_longit_t *m = &u->pl_meldra_longit;
        // The words for fondo and pozo end in blanks that bring them to the 17 characters of the
        // other three. The blanks are part of the word in the reader and in the writer, so both
        // sides must keep them.
        ok = tlec_i32_ln(l, &m->divEscalaH, "el divisor horizontal") &&
             tlec_i32_ln(l, &m->divEscalaV, "el divisor vertical") &&
             con(l, &m->rasante.con, "con_linea_rasante") && con(l, &m->terreno.con, "con_linea_terreno") &&
             con(l, &m->conduccion.con, "con_linea_conducc") &&
             palabra(l, &m->fondo.con, "con_linea_fondo  ", "sin_linea_fondo  ") &&
             palabra(l, &m->pozo.con, "con_linea_pozo   ", "sin_linea_pozo   ") && tlec_grosor(l, &m->rasante.grosor) &&
             tlec_grosor(l, &m->terreno.grosor) && tlec_grosor(l, &m->conduccion.grosor) &&
             tlec_grosor(l, &m->fondo.grosor) && tlec_grosor(l, &m->pozo.grosor) && flags(l, &m->flags1) &&
             flags(l, &m->flags2);
        // Older files keep the default of 35. The lines that follow from version 36 on come after
        // this one, so the order of the two tests matters.
        if (ok && v >= 35)
            ok = tlec_double_ln(l, &m->valor, "un valor");
        if (ok && v >= 36) {
            int64_t x;
            ok = tlec_entero_ln(l, 0, UINT32_MAX, &x, "un n\xA3mero") && tlec_tamanyo(l, &m->tamanyo) &&
                 con(l, &m->con_doble_linea, "con_doble_linea");
            m->numero = (uint32_t)x;
        }
        break;
    }
    default: break;
    }
    // The reader's own failure mark is asked as well, so a failure recorded there counts even if
    // the chain above did not pass it on.
    return ok && !l->fallo;
}

/* ---------------------------------------------------------------- writing a block */

static void w_rango(tpl_texto_t *t, uint16_t a, uint16_t b, BOOL grupos)
{
    // The flag selects the label and nothing else; the numbers are the same for floors and groups.
    ttex_printf(t, grupos ? "%u, %u\t; Grupos inicial y final\n" : "%u, %u\t; Plantas inicial y final\n", a, b);
}

static void w_div(tpl_texto_t *t, int32_t d) { ttex_printf(t, "%d\t; Divisor de la escala\n", (int)d); }

static void w_unidades(tpl_texto_t *t, int32_t u, uint16_t d, const char *que)
{
    // The units go out as 16 bits, so they must lie in the 0 to 65535 that unidades accepts. The
    // argument que extends the label, to tell apart the three such lines of PLANO_VIGAS.
    ttex_printf(t, "%hu, %hu\t; Unidades y decimales%s\n", (unsigned short)u, d, que);
}

static void w_con(tpl_texto_t *t, int16_t v, const char *nombre)
{
    // Keeps the name from its fourth character on and puts "con" or "sin" before it, the
    // counterpart of con: "con_cotas" with 0 is written as "sin_cotas".
    ttex_printf(t, "%s%s\n", v ? "con" : "sin", nombre + 3);
}

static void w_placas(tpl_texto_t *t, const placas_anclaje_t *p)
{
    ttex_palabra(t, p->con_placas_anclaje, "con_placas_anclaje", "sin_placas_anclaje");
    ttex_printf(t, "%d\t; Divisor de la escala de placas de anclaje\n", (int)p->divEscalaPlacas);
    ttex_palabra(t, p->con_dibujo_anclaje_perno, "con_dibujo_anclaje_perno", "sin_dibujo_anclaje_perno");
    ttex_palabra(t, p->con_detalle_3d_placa, "con_detalle_3d_placa", "sin_detalle_3d_placa");
}

static void w_grupos(tpl_texto_t *t, const grupos_sel_t *g)
{
    // Without an array the count is written as 0, so the number of groups announced agrees with
    // the lines that follow.
    uint16_t n = g->seleccion_en_grupo != NULL ? g->numGruposSel : 0;
    ttex_printf(t, "%hu\t\n", n);
    for (uint16_t i = 0; i < n; i++) {
        const seleccion_grupo_t *s = &g->seleccion_en_grupo[i];
        const BOOL varios = s->tipo_seleccion == SEL_GRUPO_VARIOS;
        ASERTO(!varios || s->nElementos == 0 || s->elementos != NULL);
        // This n is the element count of the group and hides the group count of the same name,
        // which the loop goes on using outside. A list without its array is written with 0, so no
        // element line is promised.
        const uint16_t n = varios && s->elementos == NULL ? (uint16_t)0 : s->nElementos;
        ttex_palabra(t, s->esPosibleSeleccionar, "con_seleccion", "sin_seleccion");
        ttex_printf(t, "%hu\t%hu\t\n", (unsigned short)s->tipo_seleccion, n);
        // A group of SEL_GRUPO_VARIOS with elements 3 and 5 takes three lines: its word, the type
        // with count 2, and "3", "5" separated by tabs. With count 0 the third line is missing, as
        // grupos expects.
        if (n > 0) {   // the elements, or an empty line for a whole group
            for (uint16_t k = 0; varios && k < n; k++)
                ttex_printf(t, "%hu\t", s->elementos[k]);
            ttex_printf(t, "\n");
        }
    }
}

static void w_flags(tpl_texto_t *t, const array_t *a)
{
    // A NULL array is written as a count of 0 and comes back as an empty array.
    uint32_t n = a != NULL ? arr_GetNumElementos(a) : 0;
    ttex_printf(t, "%u\t\n", n);
    for (uint32_t i = 0; i < n; i++)
        ttex_printf(t, "%s\n", arr_GetBOOL(a, i) ? "CIERTO" : "FALSO");
}

// Writes the block in its newest layout, with no regard to the version a record was read from. The
// lines must match tpl_lee_opciones in order and condition; a new line needs a version test there
// and an "old file" value. The kind itself is not part of the block: the reader expects it in
// plano->tipo beforehand.
void tpl_graba_opciones(tpl_texto_t *t, const plano_t *plano)
{
    const opciones_plano_t *u = &plano->u;
    switch (plano->tipo) {
    case DESPIECE_PILARES: {
        const desp_pil_t *d = &u->desp_pil;
        w_rango(t, d->inicial, d->final, FALSO);
        ttex_printf(t, "%d, %d\t; Divisores de la escala Horizontal y Vertical\n", (int)d->divEscalaH,
                    (int)d->divEscalaV);
        w_con(t, d->con_despiece_en_detalle, "con_despiece_en_detalle");
        w_con(t, d->con_despiece_en_tabla, "con_despiece_en_tabla");
        w_con(t, d->con_resumen_medi, "con_resumen_medi");
        // The reader refuses values outside this range, so writing one would make a file that
        // cannot be read back.
        ASERTO(d->dibujar >= DESPPIL_SOLO_PILARES && d->dibujar <= DESPPIL_AMBOS);
        ttex_printf(t, "%hu\t\n", (unsigned short)d->dibujar);
        w_placas(t, &d->placas);
        break;
    }
    case PLANO_PLANTA:
    case PLANO_CARGAS: {
        const pl_planta_t *p = &u->pl_planta;
        w_rango(t, p->inicial, p->final, CIERTO);
        ttex_printf(t, "%d\t; Tipo de Plano\n", (int)p->numPlanoTipo);
        w_div(t, p->divEscala);
        w_con(t, p->con_tabla_medi, "con_tabla_medi");
        w_con(t, p->con_resumen_medi, "con_resumen_medi");
        break;
    }
    case PLANO_VIGAS: {
        const pl_vigas_t *p = &u->pl_vigas;
        w_rango(t, p->inicial, p->final, CIERTO);
        w_div(t, p->divEscala);
        ttex_printf(t, "%d\t; Divisor de la escala para secciones\n", (int)p->divEscalaSecciones);
        w_con(t, p->con_tabla_medi, "con_tabla_medi");
        w_con(t, p->con_resumen_medi, "con_resumen_medi");
        w_unidades(t, p->unidadesVertices, p->decimalesVertices, " cotas vertices");
        w_unidades(t, p->unidadesArmado, p->decimalesArmado, " cotas armado");
        w_unidades(t, p->unidadesEstribos, p->decimalesEstribos, " cotas estribos");
        break;
    }
    case PL_CIMENTACION:
        ttex_printf(t, "%d\t; Tipo de Plano\n", (int)u->pl_cimentacion.numPlanoTipo);
        w_div(t, u->pl_cimentacion.divEscala);
        break;
    case PLANO_REPLANTEO: {
        const replanteo_t *r = &u->pl_replanteo;
        ttex_palabra(t, r->por_grupo, "por_grupo", "por_planta");
        w_rango(t, r->primero, r->ultimo, r->por_grupo);
        w_div(t, r->divEscala);
        w_con(t, r->con_medicion_forjados, "con_medicion_forjados");
        w_unidades(t, r->unidades, r->decimales, "");
        ttex_tamanyo(t, r->tamanyo);
        w_con(t, r->pilares, "con_pilares");
        // The condition must be the same as in the reader: lines written for a group that is off
        // would be taken for the next flags.
        if (r->pilares) {
            w_con(t, r->ref_pilares, "con_ref_pilares");
            w_con(t, r->dim_pilares, "con_dimensiones");
            w_con(t, r->pos_pilares, "con_posicion");
            w_con(t, r->punto_fijo_pilares, "con_punto_fijo");
        }
        w_con(t, r->contornos_y_huecos, "con_contornos");
        if (r->contornos_y_huecos) {
            w_con(t, r->dim_huecos, "con_dim_huecos");
            w_con(t, r->pos_huecos, "con_pos_huecos");
            w_con(t, r->pos_contornos, "con_pos_contornos");
        }
        w_con(t, r->vigas, "con_vigas");
        if (r->vigas) {
            w_con(t, r->ref_brochales, "con_ref_brochales");
            w_con(t, r->ref_porticos, "con_ref_porticos");
            w_con(t, r->numeracion_vigas, "con_numeracion_vigas");
            w_con(t, r->dim_vigas, "con_dimensiones");
            w_con(t, r->desniveles, "con_desniveles");
            w_con(t, r->espesores, "con_espesores");
            w_con(t, r->secciones, "con_secciones");
            w_con(t, r->lineas_acotacion, "con_lineas_acotacion");
            w_con(t, r->filos_vigas, "con_filos_vigas");
        }
        break;
    }
    case PLANO_PORTICOS_3D: {
        const pl_porticos_3d_t *p = &u->pl_porticos_3d;
        // Must list the same words in the same order as the table in tpl_lee_opciones.
        static const char *const nombres[PL3D_NUM_FLAGS] = {
            "con_num_nudos", "con_cotas", "con_tipos_barra", "con_tipo_acero", "con_longitud_barras",
            "con_coef_pandeo_plano_xy", "con_coef_pandeo_plano_xz", "con_flecha_lim_maxima_abs_plano_xy",
            "con_flecha_lim_maxima_abs_plano_xz", "con_flecha_lim_maxima_rel_plano_xy",
            "con_flecha_lim_maxima_rel_plano_xz", "con_flecha_lim_activa_abs_plano_xy",
            "con_flecha_lim_activa_abs_plano_xz", "con_flecha_lim_activa_rel_plano_xy",
            "con_flecha_lim_activa_rel_plano_xz"};
        w_div(t, p->divEscala);
        // Stands between the scale and the view index, the place that the reader uses from version
        // 41 on; the older places near the end are not written any more.
        w_placas(t, &p->placas);
        ttex_printf(t, "%d\t; indice de la vista asociada\n", (int)p->indiceVista);
        for (int i = 0; i < PL3D_NUM_FLAGS; i++)
            w_con(t, p->flags[i], nombres[i]);
        for (int i = 0; i < PL3D_NUM_OPCIONALES; i++) {
            ttex_palabra(t, p->opcional[i].dibujar, "dibujar", "no_dibujar");
            if (p->opcional[i].dibujar) {
                double x = p->opcional[i].valor;
                // %lf keeps six decimals, which is too few for small values: 0.0000125 would
                // become 0.000013, while %lg gives 1.25e-05. From about 1 upwards in size the
                // fixed form is used.
                ttex_printf(t, (x > -0.999999 && x < 0.999999) ? "%lg\t\n" : "%lf\t\n", x);
            }
        }
        ttex_palabra(t, p->perfil_real, "perfil_real", "ejes_perfil");
        w_con(t, p->con_zapatas, "con_zapatas");
        break;
    }
    case CUADRO_PILARES: {
        const pl_cuadro_pilares_t *c = &u->pl_cuadro_pilares;
        w_rango(t, c->inicial, c->final, FALSO);
        w_div(t, c->divEscala);
        w_con(t, c->con_resumen_medi, "con_resumen_medi");
        w_con(t, c->con_estribos, "con_estribos");
        ttex_palabra(t, c->dibujar_longitud_barras, "dibujar_longitud_barras", "no_dibujar_longitud_barras");
        ttex_palabra(t, c->dibujar_longitud_estribos, "dibujar_longitud_estribos", "no_dibujar_longitud_estribos");
        w_placas(t, &c->placas);
        break;
    }
    case CARGAS_CIMENTACION: {
        const pl_cargas_cim_t *c = &u->pl_cargas_cim;
        w_div(t, c->divEscala);
        w_unidades(t, c->unidades, c->decimales, "");
        ttex_tamanyo(t, c->tamanyo);
        w_con(t, c->con_ref_pilares, "con_ref_pilares");
        w_con(t, c->con_dimensiones, "con_dimensiones");
        w_con(t, c->con_posicion, "con_posicion");
        w_con(t, c->con_punto_fijo, "con_punto_fijo");
        ttex_palabra(t, c->acotar_centro, "acotar_centro", "acotar_punto_fijo");
        w_con(t, c->con_desniveles, "con_desniveles");
        w_con(t, c->con_arranques, "con_arranques");
        w_con(t, c->con_momentos, "con_momentos");
        w_con(t, c->cortantes, "con_cortantes");
        break;
    }
    case CONDUCTOS_3D:
    case CONDUCTOS_PLANTA: {
        const pl_conductos_t *c = &u->pl_conductos;
        // The label says groups for the plan kind and floors for the 3D kind, as the reader counts
        // them.
        w_rango(t, c->inicial, c->final, plano->tipo == CONDUCTOS_PLANTA);
        w_div(t, c->divEscala);
        ttex_palabra(t, c->unifilar, "unifilar", "real");
        ttex_palabra(t, c->acotado, "acotado", "sin_acotar");
        w_unidades(t, c->unidades, c->decimales, "");
        ttex_tamanyo(t, c->tamanyo);
        break;
    }
    case PL_LOSAS_APOYADAS:
    case PL_MUROS_SOTANO:
    case PLANO_MENSULAS:
    case PLANO_STELMOX: {
        const pl_familia_t *f = &u->pl_familia;
        w_div(t, f->divEscala);
        ttex_tamanyo(t, f->tamanyo1);
        ttex_tamanyo(t, f->tamanyo2);
        w_unidades(t, f->unidades, f->decimales, "");
        ttex_tamanyo(t, f->tamanyo3);
        w_con(t, f->con_tabla_medi, "con_tabla_medi");
        w_con(t, f->con_resumen_medi, "con_resumen_medi");
        // These six lines belong to the basement wall block alone; the other three kinds end after
        // con_resumen_medi.
        if (plano->tipo == PL_MUROS_SOTANO) {
            w_con(t, f->con_cuadro_de_cargas, "con_cuadro_de_cargas");
            w_con(t, f->con_cuadro_de_armaduras, "con_cuadro_de_armaduras");
            w_con(t, f->con_caracteristicas_del_terreno, "con_caracteristicas_del_terreno");
            w_con(t, f->con_detalle_de_la_viga, "con_detalle_de_la_viga");
            ttex_palabra(t, f->incluir_detalle_coronacion, "incluir_detalle_coronacion",
                         "no_incluir_detalle_coronacion");
            ttex_palabra(t, f->incluir_detalle_junta_base, "incluir_detalle_junta_base",
                         "no_incluir_detalle_junta_base");
        }
        break;
    }
    case PLANO_MELDRA: {
        const pl_meldra_t *m = &u->pl_meldra;
        w_div(t, m->divEscala);
        w_con(t, m->con_nudos, "con_nudos");
        w_con(t, m->con_texto_nudos, "con_texto_nudos");
        w_con(t, m->con_texto_adicional_nudos, "con_texto_adicional_nudos");
        ttex_tamanyo(t, m->tamanyoNudos);
        ttex_tamanyo(t, m->tamanyoTramos);
        w_con(t, m->con_nudos_de_transicion, "con_nudos_de_transicion");
        w_con(t, m->con_tramos, "con_tramos");
        w_con(t, m->con_texto_tramos, "con_texto_tramos");
        w_con(t, m->con_texto_adicional_tramos, "con_texto_adicional_tramos");
        ttex_grosor(t, m->grosor);
        ttex_tamanyo(t, m->tamanyo);
        w_flags(t, m->flags1);
        w_flags(t, m->flags2);
        ttex_printf(t, "%u\t", m->numero);   // the next count shares its line
        w_flags(t, m->flags3);
        // Two lines with the same pair of words; changing their order would swap the two flags
        // without an error on reading.
        ttex_palabra(t, m->con_marco1, "con_marco", "sin_marco");
        ttex_palabra(t, m->con_marco2, "con_marco", "sin_marco");
        break;
    }
    case PLANO_ESCALERAS: {
        const pl_escaleras_t *e = &u->pl_escaleras;
        ttex_palabra(t, e->dibujar_planta, "dibujar_planta", "no_dibujar_planta");
        ttex_palabra(t, e->dibujar_seccion, "dibujar_seccion", "no_dibujar_seccion");
        ttex_printf(t, "%d\t; Divisor de la escala (Planta)\n", (int)e->divEscalaPlanta);
        ttex_printf(t, "%d\t; Divisor de la escala (Seccion)\n", (int)e->divEscalaSeccion);
        w_con(t, e->con_armadura_en_planta, "con_armadura_en_planta");
        w_con(t, e->con_armado_aparte_en_seccion, "con_armado_aparte_en_seccion");
        w_con(t, e->con_cuadro_de_cargas, "con_cuadro_de_cargas");
        w_unidades(t, e->unidades, e->decimales, "");
        w_con(t, e->con_tabla_medi, "con_tabla_medi");
        w_con(t, e->con_resumen_medi, "con_resumen_medi");
        break;
    }
    case PLANO_TESTS: w_div(t, u->pl_tests.divEscala); break;
    case PLANO_PUNZO: {
        const pl_punzo_t *p = &u->pl_punzo;
        w_div(t, p->divEscala);
        w_unidades(t, p->unidades, p->decimales, "");
        ttex_tamanyo(t, p->tamanyo);
        w_con(t, p->con_tabla_medi, "con_tabla_medi");
        w_con(t, p->con_resumen_medi, "con_resumen_medi");
        w_con(t, p->con_detalle_armadura, "con_detalle_armadura");
        w_con(t, p->con_cuadro_de_armaduras, "con_cuadro_de_armaduras");
        ttex_printf(t, "%d\t; Divisor de los detalles\n", (int)p->divEscalaDetalles);
        ttex_tamanyo(t, p->tamanyoDetalles);
        break;
    }
    case PLANO_ENVOL_VIGAS: {
        const pl_envol_vigas_t *e = &u->pl_envol_vigas;
        ttex_printf(t, "%d\t; Divisor de la escala horizontal\n", (int)e->divEscala);
        w_grupos(t, &e->grupos);
        // The letter is in ISO 8859-1 here (\xF1), while the messages of the reader use the code
        // page 850 values, such as \xA4 for the same letter. The text after the semicolon is a
        // label and not data.
        ttex_printf(t, "%hu\t; Tama\xF1o vertical (mm.)\n", e->tamanyoVertical);
        w_con(t, e->dibujarMomentos, "con_momentos");
        w_con(t, e->dibujarCortantes, "con_cortantes");
        w_con(t, e->dibujarTorsores, "con_torsores");
        ttex_printf(t, "%hu, %hu\t; Porcentaje de papel: momentos, cortantes, (resto para torsores)\n",
                    (unsigned short)e->porcentajeMomentos, (unsigned short)e->porcentajeCortantes);
        break;
    }
    case PLANO_ETIQ_VIGAS: {
        const pl_etiq_vigas_t *e = &u->pl_etiq_vigas;
        ttex_printf(t, "%d\t; Divisor de la escala horizontal\n", (int)e->divEscala);
        w_grupos(t, &e->grupos);
        ttex_palabra(t, e->por_plantas, "por_plantas", "por_grupos");
        // Has to be a single line, since the reader takes exactly one: a line break inside the
        // heading would push its rest into whatever follows the block.
        ttex_printf(t, "%s\n", e->cabeceraEtiqueta != NULL ? e->cabeceraEtiqueta : "");
        break;
    }
    case PLANO_ALZADO_MUROS: {
        const pl_alzado_muros_t *a = &u->pl_alzado_muros;
        w_rango(t, a->inicial, a->final, FALSO);
        w_div(t, a->divEscala);
        w_con(t, a->con_alzado, "con_alzado");
        w_con(t, a->con_seccion, "con_seccion");
        w_con(t, a->con_cuadro, "con_cuadro");
        w_con(t, a->con_arranque, "con_arranque");
        w_con(t, a->con_armados, "con_armados");
        w_con(t, a->con_contorno, "con_contorno");
        ttex_grosor(t, a->grosor1);
        ttex_tamanyo(t, a->tamanyo1);
        ttex_grosor(t, a->grosor2);
        ttex_tamanyo(t, a->tamanyo2);
        // These last four lines were added by versions 38, 39 and 42, in that order, which is also
        // the order of the tests in the reader.
        w_con(t, a->con_tabla_medi, "con_tabla_medi");
        w_con(t, a->con_resumen_medi, "con_resumen_medi");
        w_con(t, a->con_recubrimiento, "con_recubrimiento");
        w_con(t, a->con_armados_en_alzado, "con_armados_en_alzado");
        break;
    }
    case PLANO_MELDRA_LONGIT: {
        const pl_meldra_longit_t *m = &u->pl_meldra_longit;
        w_div(t, m->divEscalaH);
        w_div(t, m->divEscalaV);
        w_con(t, m->rasante.con, "con_linea_rasante");
        w_con(t, m->terreno.con, "con_linea_terreno");
        w_con(t, m->conduccion.con, "con_linea_conducc");
        ttex_palabra(t, m->fondo.con, "con_linea_fondo  ", "sin_linea_fondo  ");
        ttex_palabra(t, m->pozo.con, "con_linea_pozo   ", "sin_linea_pozo   ");
        // The thicknesses follow as a group of five, in the same order as the words above; the two
        // groups must change together.
        ttex_grosor(t, m->rasante.grosor);
        ttex_grosor(t, m->terreno.grosor);
        ttex_grosor(t, m->conduccion.grosor);
        ttex_grosor(t, m->fondo.grosor);
        ttex_grosor(t, m->pozo.grosor);
        w_flags(t, m->flags1);
        w_flags(t, m->flags2);
        // The same choice of format as for the optional values of PLANO_PORTICOS_3D, so that small
        // numbers keep their digits.
        ttex_printf(t, (m->valor > -0.999999 && m->valor < 0.999999) ? "%lg\t\n" : "%lf\t\n", m->valor);
        // Here the number has a line to itself, unlike in PLANO_MELDRA, and the reader finishes
        // the line after it.
        ttex_printf(t, "%u\t\n", m->numero);
        ttex_tamanyo(t, m->tamanyo);
        w_con(t, m->con_doble_linea, "con_doble_linea");
        break;
    }
    // No line is written for a kind without a case; it is reported as an internal error, as in
    // tpl_plano_por_defecto.
    default: ERROR_INTERNO(); break;
    }
}
