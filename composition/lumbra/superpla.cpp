// superpla.cpp - the composition in memory and its file LUMBRA.EDI.
#include "superpla.h"

#include <cassert>

#include "caj.h"
#include "comptxt.h"
#include "cplano.h"
#include "dibujos.h"
#include "formato.h"
#include "lumbra.h"
#include "polidibu.h"

// Turns the families of a reading into sheets, keeps those sheets in step with a later reading,
// and saves and reloads them. superpla_reparte starts afresh: it drops the old arrays and false
// sizes and fills one array for each distribution. A stored composition comes in through
// superpla_lee instead; superpla_actualiza_dibujos then gives its drawings the new outlines, and
// superpla_comprueba_contornos mends the sheets those outlines spoil. Slot k ties an array to its
// false sizes throughout, and superpla_formatos is the one lookup for both kinds of size. The
// sheet-building calls share cont_de_planos by pointer, so numbering runs on across arrays.
static superpla_gancho_t s_gancho = NULL;

// The hook is one static for the whole program and stays set until another call replaces it; NULL
// removes it.
void superpla_pon_gancho(superpla_gancho_t gancho) { s_gancho = gancho; }

SuperPlano *superpla_crea(void)
{
    SuperPlano *s = new SuperPlano;
    s->dibujos_repartidos = 0;
    s->cont_de_planos = 0;
    return s;
}

void superpla_libera_planoarrays(SuperPlano *s)
{
    // Taken by reference because planarray_destruye wants the address of the pointer. The counter
    // goes back to 0 with the sheets, so superpla_lee may store the counter it read only after its
    // last call to this function.
    for (planarray_t *&a : s->planoarrays) planarray_destruye(&a);
    s->planoarrays.clear();
    s->cont_de_planos = 0;
}

void superpla_destruye(SuperPlano **s)
{
    // NULL and an already destroyed record are both accepted: the caller's pointer is cleared at
    // the end, so a second call does nothing.
    if (s == NULL || *s == NULL) return;
    superpla_libera_planoarrays(*s);
    delete *s;
    *s = NULL;
}

static void anota(std::string *aviso, const std::string &texto)
{
    // Incidents are joined by newlines with none at the end; an empty text adds no blank line.
    if (aviso == NULL || texto.empty()) return;
    if (!aviso->empty()) *aviso += "\n";
    *aviso += texto;
}

BOOL superpla_formatos(const SuperPlano *s, uint32_t k, const superpla_entorno_t &e, const formarray_t **formatos,
                       formarray_t **falsos)
{
    *formatos = NULL;
    *falsos = NULL;
    // Both outputs are NULL by now, so a caller never sees stale pointers. On FALSO *formatos may
    // still be set, when the real sizes exist and only the false ones are missing.
    if (k >= s->planoarrays.size()) return FALSO;
    const planarray_t *a = s->planoarrays[k];
    const uint16_t p = a->datos->periferico;
    if (p >= e.perifericos->size() || (*e.perifericos)[p] == NULL) return FALSO;
    *formatos = (*e.perifericos)[p];
    if (e.falsos != NULL && *e.falsos != NULL && k < arr_GetNumElementos(*e.falsos))
        *falsos = (formarray_t *)arr_GetPuntero(*e.falsos, k);
    return *falsos != NULL;
}

// ---------------------------------------------------------------- distribution

BOOL superpla_reparte(SuperPlano *s, superfamilia_t *sf, idx_fichero_t *contornos, uint16_t opcion,
                      const superpla_entorno_t &e)
{
    s->dibujos_repartidos = 0;
    superpla_libera_planoarrays(s);
    uint32_t n = 0;
    // Only the distributions that get a slot are counted, so that exactly one false-size array is
    // made for each array of sheets.
    for (const famiarray_t *f : sf->famiarrays)
        if (f != NULL) n++;
    superfor_destruye(e.falsos);
    superfor_crea_falsos(e.falsos, n);
    int32_t base = 0;
    for (famiarray_t *f : sf->famiarrays) {
        if (f == NULL) continue;
        // Taken before the push, so k is the slot this array is about to fill. With distributions
        // NULL, A, NULL, B, A gets 0 and B gets 1.
        const uint32_t k = (uint32_t)s->planoarrays.size();
        planarray_t *a = planarray_crea();
        famplano_copia(a->datos, f->datos);
        a->base_numeracion = base;
        // The whole vector counts, NULL entries included, so a family's position keeps its number.
        // Arrays of 3, 2 and 4 entries start at 0, 3 and 5.
        base += (int32_t)f->familias.size();
        // Pushed before the checks below: a distribution left without sizes or families still
        // holds its slot, and the later ones stay aligned with their false sizes.
        s->planoarrays.push_back(a);
        const formarray_t *formatos = NULL;
        formarray_t *falsos = NULL;
        if (!superpla_formatos(s, k, e, &formatos, &falsos)) {
            anota(e.aviso, lumbra_texto(2547, famplano_descripcion(f->datos)));
            continue;
        }
        if (formarray_num_formatos(falsos) == 0) formarray_copia_margenes(falsos, formatos);
        const familia_t *primera = NULL;
        // The first family present supplies the title block for the smallest format; entries may
        // be NULL, and if all are, the slot stays without sheets.
        for (const familia_t *x : f->familias)
            if (x != NULL && primera == NULL) primera = x;
        if (primera == NULL) continue;
        planarray_formato_minimo(a, primera->caj, formatos);
        // Filled by position, so the order must follow planarray_llenado_t. The two counters go in
        // as pointers into the record and carry on from one distribution to the next.
        planarray_llenado_t c = {contornos, e.tablas,     formatos,           falsos,
                                 &s->cont_de_planos,   e.directorio, e.progreso, e.cancelado,
                                 &s->dibujos_repartidos, sf->num_total_dibujos, e.aviso};
        // On a cancel the function leaves at once, and the arrays built so far, this unfinished
        // one included, remain in the record.
        if (planarray_reparte_familias(a, f->familias, c)) return CIERTO;
        planarray_reduce_formatos(a, c);
        if (opcion != 0) {
            planarray_reparte(a, contornos, e.progreso, e.cancelado, formatos, falsos, &s->cont_de_planos,
                              e.directorio, e.aviso);
            // The result of planarray_reparte is not used here, so the flag itself is read to tell
            // whether the user stopped during the spreading.
            if (e.cancelado != NULL && *e.cancelado) return CIERTO;
        } else {
            planarray_deshace_grupos(a, c);
        }
    }
    return FALSO;
}

// ---------------------------------------------------------------- refresh

BOOL superpla_actualiza_dibujos(SuperPlano *s, const superfamilia_t *sf, std::string *aviso)
{
    std::vector<const famiarray_t *> dist;
    // Drops the NULL distributions just as superpla_reparte does, so dist[k] belongs to array k.
    for (const famiarray_t *f : sf->famiarrays)
        if (f != NULL) dist.push_back(f);
    if (dist.size() != s->planoarrays.size()) {
        anota(aviso, "#2548#");
        return FALSO;
    }
    for (size_t k = 0; k < s->planoarrays.size(); k++) {
        const famiarray_t *f = dist[k];
        for (cplano_t *p : s->planoarrays[k]->planos) {
            for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
                dibujos_t *d = cplano_dibujo(p, j);
                // The kept drawing carries its family and drawing positions from the earlier
                // reading; both are checked against the new vectors, which may be shorter or have
                // NULL entries.
                const familia_t *fam = d->familia < f->familias.size() ? f->familias[d->familia] : NULL;
                const dibujos_t *nuevo = fam != NULL && d->indice < fam->dibujos.size() ? fam->dibujos[d->indice] : NULL;
                if (nuevo == NULL || dibujos_devuelve_num_poligs(nuevo) == 0) {
                    anota(aviso, "#2549#");
                    return FALSO;
                }
                // A drawing that lost polygons is cut down to the new count; one that gained some
                // is refused just below. Kept 3 against new 2 goes on with 2, kept 2 against new 3
                // answers FALSO. Changes are made in place, so after FALSO the drawings already
                // visited hold new data.
                if (dibujos_devuelve_num_poligs(d) > dibujos_devuelve_num_poligs(nuevo))
                    dibujos_mantiene_poligonos(d, dibujos_devuelve_num_poligs(nuevo));
                if (dibujos_devuelve_num_poligs(d) != dibujos_devuelve_num_poligs(nuevo)) return FALSO;
                for (uint32_t i = 0; i < dibujos_devuelve_num_poligs(d); i++) {
                    polidibu_t *q = dibujos_poligono(d, i);
                    const polidibu_t *r = dibujos_poligono(nuevo, i);
                    // Offsets and outline are replaced but the position on the sheet is not, so a
                    // grown outline may now overlap; superpla_comprueba_contornos has to run
                    // afterwards to find that.
                    q->despx = r->despx;
                    q->despy = r->despy;
                    contorno_copia(q->contorno, r->contorno);
                    const array_t *a = q->datos_tabla, *b = r->datos_tabla;
                    // A missing table and an empty one both count 0 rows and so compare equal.
                    const uint32_t na = a != NULL ? arr_GetNumElementos(a) : 0;
                    const uint32_t nb = b != NULL ? arr_GetNumElementos(b) : 0;
                    BOOL distintos = na != nb;
                    for (uint32_t t = 0; !distintos && t < na; t++)
                        distintos = datotabl_distintos((const datotabl_t *)arr_GetPuntero(a, t),
                                                       (const datotabl_t *)arr_GetPuntero(b, t));
                    if (distintos) {
                        anota(aviso, "#2550#");
                        return FALSO;
                    }
                }
            }
        }
    }
    return CIERTO;
}

// Sheet i laid out again: a fresh sheet of its size takes copies of its
// drawings in order; one that does not fit goes to another sheet that
// accepts its family or to a new one.  CIERTO when the sheet was rebuilt.
static BOOL recoloca(planarray_t *a, uint32_t i, const planarray_llenado_t &c)
{
    cplano_t *viejo = a->planos[i];
    cplano_t *nuevo = cplano_crea(viejo->formato_de_plano, viejo->num_plano, viejo->cajetin, c.formatos, c.falsos,
                                  c.contador, c.directorio);
    // Nothing in the array has changed yet, so on failure the old sheet simply stays.
    if (nuevo == NULL) return FALSO;
    std::vector<dibujos_t *> fuera;
    for (uint32_t j = 0; j < cplano_num_dibujos(viejo); j++) {
        // Copies are placed, not the originals, because the old sheet keeps its own drawings until
        // it is replaced. Those that do not fit wait in fuera, owned by this function until
        // another sheet takes them.
        dibujos_t *copia = dibujos_duplica(cplano_dibujo(viejo, j));
        if (cplano_mete_dibujo(nuevo, copia, c.contornos, c.tablas, c.formatos, c.falsos, c.contador, c.directorio))
            copia->plano = i;
        else
            fuera.push_back(copia);
    }
    nuevo->origen_x = viejo->origen_x;
    nuevo->origen_y = viejo->origen_y;
    const caj_t *caj = viejo->cajetin;
    // The leftover drawings need the title block after the swap, so it is copied first; nothing
    // reads viejo once planarray_pon_plano has run.
    caj_t *cajetin = caj_crea(caj->ancho, caj->alto, caj->NombreFicheroGrafico);
    planarray_pon_plano(a, i, nuevo, CIERTO);
    for (dibujos_t *d : fuera) {
        // Marks are worked out again for each drawing, since families differ and the previous one
        // may have changed or added a sheet. Sheet i is left out because it has just refused the
        // drawing.
        for (uint32_t k = 0; k < a->planos.size(); k++)
            a->planos[k]->marcado = k != i && planarray_plano_admite_familia(a, k, d->familia) ? 1 : 0;
        uint32_t k = PLANARRAY_NINGUNO;
        // A drawing that no sheet takes is reported and destroyed, so it is gone from the
        // composition. Otherwise k names the sheet that received it, whose format and layout are
        // then redone.
        if (!planarray_mete_dibujo(a, cajetin, d, c, &k)) {
            anota(c.aviso, "#2551#");
            dibujos_destruye(&d);
        } else if (k < a->planos.size()) {
            planarray_reduce_formato(a, k, FALSO, c, NULL);
            cplano_reparte(a->planos[k], c.contornos, c.formatos, c.falsos, c.contador, c.directorio, c.aviso);
        }
        for (cplano_t *p : a->planos) p->marcado = 0;
    }
    caj_destruye(&cajetin);
    planarray_reduce_formato(a, i, FALSO, c, NULL);
    cplano_reparte(a->planos[i], c.contornos, c.formatos, c.falsos, c.contador, c.directorio, c.aviso);
    return CIERTO;
}

static BOOL solapa(const cplano_t *p, const planarray_llenado_t &c)
{
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        const dibujos_t *d = cplano_dibujo(p, j);
        // Polygons that are not visible take no room and are skipped; the first overlap settles
        // the answer.
        for (uint32_t k = 0; k < dibujos_devuelve_num_poligs(d); k++)
            if (dibujos_esta_visible(d, k) && cplano_poligono_solapa(p, j, k, c.contornos, c.formatos, c.falsos))
                return CIERTO;
    }
    return FALSO;
}

void superpla_comprueba_contornos(SuperPlano *s, idx_fichero_t *contornos, const superpla_entorno_t &e)
{
    for (uint32_t k = 0; k < s->planoarrays.size(); k++) {
        const formarray_t *formatos = NULL;
        formarray_t *falsos = NULL;
        if (!superpla_formatos(s, k, e, &formatos, &falsos)) continue;
        planarray_t *a = s->planoarrays[k];
        planarray_llenado_t c = {contornos, e.tablas,  formatos,   falsos, &s->cont_de_planos, e.directorio,
                                 e.progreso, e.cancelado, NULL,   0,      e.aviso};
        const uint32_t n = planarray_num_planos(a);   // sheets added while re-placing are new already
        for (uint32_t i = 0; i < n && i < planarray_num_planos(a); i++)
            if (solapa(a->planos[i], c)) recoloca(a, i, c);
        // Empty sheets are removed only after the loop, because removing one earlier would shift
        // the indices it walks.
        planarray_ajusta_formatos_falsos(a, c);
        planarray_borra_vacios(a, NULL, formatos, falsos);
    }
}

// ---------------------------------------------------------------- the file

static std::string ruta(const char *directorio, const char *nombre) { return std::string(directorio) + "/" + nombre; }

BOOL superpla_graba(SuperPlano *s, const superpla_entorno_t &e)
{
    // Refuses what superpla_lee would reject: no arrays, or a counter above 65535.
    if (s->planoarrays.empty() || s->cont_de_planos > 65535u) return FALSO;
    const uint32_t num_tablas = e.tablas != NULL ? tablarray_num_tablas(e.tablas) : 0;
    // The tables go first, so LUMBRA.EDI is not replaced by one that counts tables whose writing
    // failed.
    if (num_tablas > 0 && !tablarray_graba(e.tablas, e.directorio)) return FALSO;
    const std::string final_ = ruta(e.directorio, SUPERPLA_FICHERO), temporal = ruta(e.directorio, "LUMBRA.TMP");
    FILE *f = fopen(temporal.c_str(), "wb");
    if (f == NULL) return FALSO;
    ctxt_graba_ushort(f, (uint16_t)SUPERPLA_MARCA);
    ctxt_fin_linea(f);
    ctxt_graba_ushort(f, (uint16_t)SUPERPLA_VERSION);
    ctxt_fin_linea(f);
    ctxt_graba_ulong(f, s->cont_de_planos);
    ctxt_fin_linea(f);
    ctxt_graba_ulong(f, (uint32_t)s->planoarrays.size());
    ctxt_fin_linea(f);
    ctxt_graba_ulong(f, num_tablas);
    ctxt_fin_linea(f);
    BOOL ok = CIERTO;
    for (uint32_t k = 0; ok && k < s->planoarrays.size(); k++) {
        const formarray_t *formatos = NULL;
        formarray_t *falsos = NULL;
        ok = superpla_formatos(s, k, e, &formatos, &falsos) && planarray_graba(s->planoarrays[k], f, formatos, falsos);
    }
    if (!ok) {
        // Closed before the removal, since Windows does not delete a file that is still open this
        // way.
        fclose(f);
        remove(temporal.c_str());
        return FALSO;
    }
    return ctxt_cierra_sustituyendo(f, temporal.c_str(), final_.c_str(), s_gancho);
}

BOOL superpla_lee(SuperPlano *s, FILE *fichero, tablarray_t **tablas, const superpla_entorno_t &e, BOOL *usa_falso,
                  std::string *error)
{
    assert(s != NULL && fichero != NULL && tablas != NULL);
    if (usa_falso != NULL) *usa_falso = FALSO;
    superpla_libera_planoarrays(s);
    ctxt_t t;
    if (!ctxt_abre(&t, fichero, SUPERPLA_FICHERO)) {
        if (error != NULL) *error = t.error;
        return FALSO;
    }
    uint32_t primero = 0, version = 0, cont = 0, n = 0, num_tablas = 0;
    BOOL ok = ctxt_lee_ulong(&t, &primero);
    // Without the marker the value just read is already the counter and version stays 0, which is
    // what planarray_lee is then given. A first value of 3 means cont 3, and the next value is the
    // number of arrays.
    if (ok && primero == SUPERPLA_MARCA) {
        ok = ctxt_lee_ulong(&t, &version);
        if (ok && version > SUPERPLA_VERSION) ok = ctxt_falla(&t, "versión de la composición desconocida");
        if (ok) ok = ctxt_lee_ulong(&t, &cont);
    } else {
        cont = primero;
    }
    if (ok && cont > 65535u) ok = ctxt_falla(&t, "contador de hojas fuera de rango");
    if (ok) ok = ctxt_lee_ulong(&t, &n);
    if (ok && n == 0) ok = ctxt_falla(&t, "la composición no tiene ninguna distribución");
    // Needs the line with the number of tables and at least four lines for each array, 9 for n =
    // 2, so an absurd count is refused before any array is built. The 64-bit product cannot wrap.
    if (ok && !ctxt_quedan_lineas(&t, 1 + 4 * (uint64_t)n)) ok = FALSO;
    if (ok) ok = ctxt_lee_ulong(&t, &num_tablas);
    tablarray_t *leidas = NULL;
    if (ok && num_tablas > 0) {
        // Tables are read into a separate object, so the caller's *tablas is untouched unless the
        // whole read succeeds. With a count of 0, TABLAS is not opened at all.
        if (*tablas != NULL && tablarray_num_tablas(*tablas) > 0) {
            ok = ctxt_falla(&t, "las tablas ya están leídas");
        } else {
            leidas = tablarray_crea();
            std::string e2;
            if (!tablarray_lee(leidas, e.directorio, &e2)) ok = ctxt_falla(&t, e2.c_str());
            else if (tablarray_num_tablas(leidas) != num_tablas)
                ok = ctxt_falla(&t, "TABLAS no tiene las tablas que la composición cuenta");
        }
    }
    std::vector<const formarray_t *> falsos_todos;
    for (uint32_t k = 0; e.falsos != NULL && *e.falsos != NULL && k < arr_GetNumElementos(*e.falsos); k++)
        falsos_todos.push_back((const formarray_t *)arr_GetPuntero(*e.falsos, k));
    int32_t base = 0;
    for (uint32_t k = 0; ok && k < n; k++) {
        planarray_t *a = planarray_crea();
        const formarray_t *formatos = NULL, *falsos = NULL;
        BOOL falso = FALSO;
        ok = planarray_lee(a, &t, k, (uint16_t)version, *e.perifericos, falsos_todos, leidas, &formatos, &falsos,
                           &falso);
        if (!ok) {
            // Until it is pushed, the array belongs to this loop and must be destroyed here; the
            // clean-up below reaches only those already in the record.
            planarray_destruye(&a);
            break;
        }
        if (falsos == NULL) {
            planarray_destruye(&a);
            ok = ctxt_falla(&t, "FORMATFA.LSO no tiene los tamaños falsos de esta distribución");
            break;
        }
        a->base_numeracion = base;
        // The families themselves are not at hand here, so the dimension of dep stands in for
        // their number, and no dep counts as 0. Dimensions 3 and 2 give bases 0 and 3.
        base += a->datos->dep != NULL ? (int32_t)a->datos->dep->dimension : 0;
        if (falso && usa_falso != NULL) *usa_falso = CIERTO;
        s->planoarrays.push_back(a);
    }
    ctxt_cierra(&t);
    if (!ok) {
        if (error != NULL) *error = t.error;
        superpla_libera_planoarrays(s);
        tablarray_libera(&leidas);
        // An earlier array may already have set this before a later one failed.
        if (usa_falso != NULL) *usa_falso = FALSO;
        return FALSO;
    }
    s->cont_de_planos = cont;
    if (leidas != NULL) {
        // The caller's old object, NULL or without tables as checked above, is released and
        // ownership of the new one passes to the caller.
        tablarray_libera(tablas);
        *tablas = leidas;
    }
    return CIERTO;
}
