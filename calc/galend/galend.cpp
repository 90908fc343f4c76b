// galend.cpp - the static solver: reading, assembly, factorisation, solve
// and recovery of the displacements.
#include "galend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <map>
#include <set>
#include <unistd.h>

#include <cholmod.h>

#include "array.h"
#include "buffers.h"
#include "desrelac.h"
#include "elemento.h"
#include "frelems.h"
#include "frlocel.h"
#include "frestric.h"
#include "frpilar.h"
#include "frtipos.h"
#include "velkdir.h"

#define MODULO_FUENTE "galend"

namespace {

// Declared apart from its definition to carry the format attribute, which makes the compiler check
// the arguments against the format string.
std::string fmt(const char *f, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char *f, ...)
{
    // Longer text is cut to 511 characters; vsnprintf still terminates it.
    char b[512];
    va_list a;
    va_start(a, f);
    vsnprintf(b, sizeof b, f, a);
    va_end(a);
    return b;
}

// Every model file goes through the path translation of vdir_ruta_sistema before fopen; the result
// is NULL when the file can't be opened, and the callers test for it.
FILE *abre(const char *ruta, const char *modo)
{
    char sistema[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    return fopen(sistema, modo);
}

// Puts the read position back afterwards, so a caller can ask for the size and then read from
// where it was.
int64_t tam_fichero(FILE *f)
{
    const long p = ftell(f);
    fseek(f, 0, SEEK_END);
    const long t = ftell(f);
    fseek(f, p, SEEK_SET);
    return t;
}

// Builds the value byte by byte, least significant first, so the result doesn't depend on the byte
// order or alignment rules of the machine.
uint32_t lee_u32(const unsigned char *b) { return (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24; }
double lee_f64(const unsigned char *b)
{
    uint64_t v = 0;
    // Starting at b[7] leaves that byte on top: six zero bytes followed by F0 3F give
    // 0x3FF0000000000000, which is 1.0. The memcpy below then reinterprets the bits without
    // breaking aliasing rules.
    for (int i = 7; i >= 0; i--) v = v << 8 | b[i];
    double d;
    memcpy(&d, &v, 8);
    return d;
}

const char *nombre_tipo(uint16_t tipo)
{
    // Indexed by the type that lee_elementos stores, with 0 for records that have no type code.
    // There are eleven names, so FR_NUM_TIPOS must not go above 10 unless the table grows too.
    static const char *const n[] = {"matriz explicita", "barra horizontal", "pilar", "triangulo", "parte de planta", "barra 3D",
                                    "tubo", "bomba", "cable", "conducto de gas", "nudo 3D"};
    return tipo <= FR_NUM_TIPOS ? n[tipo] : "?";
}

// The expansion of one DOF into base DOFs (free or fixed).
struct termino_t {
    // Numbered from 1, as in the files, so indexing libre or u needs gdl - 1.
    uint32_t gdl;
    double c;
};

struct relaciones_t {
    std::map<uint32_t, std::vector<termino_t>> dep;   // dependent -> masters
    // Overwrites *t, so one vector can serve many calls. A DOF without a relation expands to
    // itself with coefficient 1, which lets the assembly treat ordinary and dependent DOFs alike.
    void expande(uint32_t g, std::vector<termino_t> *t) const
    {
        t->clear();
        auto it = dep.find(g);
        if (it == dep.end()) t->push_back({g, 1.0});
        else *t = it->second;
    }
};

// Silences CHOLMOD's own printing; failures are picked up from NULL results and c.status instead.
void cholmod_calla(int, const char *, int, const char *) {}

// The system solved over MPI ranks (galmumps.h): the solutions as CHOLMOD's
// dense matrix, or NULL with the reason in *error.  The factor is kept on
// disk when one rank's share of the predicted memory passes the allowed.
cholmod_dense *resuelve_distribuido(const gal_opciones_t *op, cholmod_sparse *K, const std::vector<double> &B,
                                    uint16_t F, double admitida, uint64_t prevista, gal_solucion_t *s,
                                    cholmod_common *c, std::string *error)
{
    const size_t n = K->ncol;
    gmu_sistema_t sis{};
    sis.n = (uint32_t)n;
    sis.F = F;
    const int64_t *p = (const int64_t *)K->p, *i = (const int64_t *)K->i;
    const double *x = (const double *)K->x;
    // In compressed columns p[n] is the total number of entries, so it gives the length of both
    // the row and value arrays. K holds the upper triangle only, and that is what gets passed on.
    sis.colptr.assign(p, p + n + 1);
    sis.fila.assign(i, i + p[n]);
    sis.valor.assign(x, x + p[n]);
    sis.b = B;
    gmu_opciones_t g = *op->distribuido;
    // The comparison is per rank: 12 GB predicted over 4 processes is 3 GB each, which goes to
    // disk if 2 GB is allowed. The max keeps a process count of 0 from dividing by zero.
    g.fuera_de_nucleo = (double)prevista / std::max(1, g.procesos) > admitida;
    std::vector<double> u;
    gmu_info_t info{};
    if (!gmu_resuelve(&g, &sis, &u, &info, error)) return NULL;
    s->rangosDistribuido = info.rangos;
    if (op->listado != NULL)
        fprintf(op->listado, "Camino distribuido: MUMPS en %d procesos, ordenacion %s%s, %.3f s\r\n", info.rangos,
                gmu_nombre_ordenacion(info.ordenacion), g.fuera_de_nucleo ? ", factor en disco" : "", info.segundos);
    // The leading dimension equals n, so the F columns are contiguous and the solution can be
    // copied in one block.
    cholmod_dense *X = cholmod_l_allocate_dense(n, F, n, CHOLMOD_REAL, c);
    if (X == NULL) *error = "Sin memoria para la solucion";
    else memcpy(X->x, u.data(), u.size() * sizeof(double));
    return X;
}

// The seconds since the last call, into the phase's slot.
struct reloj_t {
    std::chrono::steady_clock::time_point t = std::chrono::steady_clock::now();
    // Adds to the slot rather than setting it, so the slot must start at zero. Moving t forward
    // makes each phase begin exactly where the previous one ended.
    void marca(double *destino)
    {
        const auto ahora = std::chrono::steady_clock::now();
        *destino += std::chrono::duration<double>(ahora - t).count();
        t = ahora;
    }
};

// ---- reading the element records
BOOL lee_elementos(gal_solucion_t *s, std::string *error)
{
    const front_t &fr = s->front;
    FILE *f = abre(ELEM_FICH_DAT, "rb");
    if (f == NULL) {
        *error = "No se puede abrir ELEMENTO.DAT";
        return FALSO;
    }
    const int64_t total = tam_fichero(f);
    fr_buffer_t buf;
    fr_buffer_inicia(&buf);
    fr_buffer_crea(&buf, FR_TAM_REGISTRO_MAX + 16, 'L');
    int64_t pos = 0;
    BOOL bien = CIERTO;
    // Scratch arrays sized for the largest element allowed and reused for every record. The
    // stiffness is a packed triangle, hence n(n+1)/2 terms.
    std::vector<double> estif(GAL_MAX_NEVAB * (GAL_MAX_NEVAB + 1) / 2), eload((size_t)s->F * GAL_MAX_NEVAB);
    std::vector<fr_desc_gdl_t> desc(GAL_MAX_NEVAB);
    for (uint32_t ie = 0; ie < fr.NumElem && bien; ie++) {
        if (pos >= total) {
            *error = fmt("ELEMENTO.DAT termina antes del elemento %u (%u elementos)", ie, fr.NumElem);
            bien = FALSO;
            break;
        }
        // Records vary in length, so each turn reads up to a full buffer from pos, and pos then
        // advances only by what the reader consumed. The last reads are shorter because the file
        // ends.
        const int64_t quedan = std::min<int64_t>(total - pos, buf.tam_buf_lect);
        fseek(f, (long)pos, SEEK_SET);
        if (fread(buf.buf_lect, 1, (size_t)quedan, f) != (size_t)quedan) {
            *error = "No se puede leer ELEMENTO.DAT";
            bien = FALSO;
            break;
        }
        buf.bytes_leidos = (int32_t)quedan;
        buf.posicion_lect = 0;
        // Cleared for each element, so that nothing from the previous record remains where this
        // one writes nothing.
        std::fill(estif.begin(), estif.end(), 0.0);
        std::fill(eload.begin(), eload.end(), 0.0);
        memset(desc.data(), 0, desc.size() * sizeof(fr_desc_gdl_t));
        fr_opciones_lectura_t op{};
        op.version = fr.version;
        op.numVarFront = fr.NumVar;
        op.numhip = s->F;
        op.masas = fr.NumVarDinam > 0;
        op.rotacion_coplanar = CIERTO;
        op.descripciones = desc.data();
        op.guarda_cargas = CIERTO;
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.estif = estif.data();
        d.eload = eload.data();
        fr_pon_elemento_actual(ie);
        // the nevab bound first: the arrays are sized for GAL_MAX_NEVAB
        const uint16_t nevab = buf.bytes_leidos >= 2 ? (uint16_t)(buf.buf_lect[0] | buf.buf_lect[1] << 8) : 0;
        if (nevab == 0 || nevab > GAL_MAX_NEVAB) {
            *error = fmt("Elemento %u: %u variables (de 1 a %d)", ie, (unsigned)nevab, GAL_MAX_NEVAB);
            bien = FALSO;
            break;
        }
        vars_locel_t *v = fr_lee_elemento(&buf, &op, &d);
        fr_pon_elemento_actual(-1);
        gal_elemento_t e{};
        e.ielem = ie;
        e.nevab = v->nevab;
        // The checks run from the most specific message to the general one. The last compares the
        // count peeked at above with the one the reader reports, and requires that it consumed
        // something, since otherwise pos would not move.
        if (d.tipo == FR_USO_SST) {
            *error = fmt("Elemento %u: las subestructuras no estan disponibles en este calculo", ie);
            bien = FALSO;
        } else if (d.tipo != FR_ELEM_MATRICES && d.tipo != FR_ELEM_NULO && !fr_es_codigo_tipo(d.tipo)) {
            *error = fmt("Elemento %u: registro de tipo %04X desconocido", ie, (unsigned)d.tipo);
            bien = FALSO;
        } else if (v->nevab != nevab || buf.posicion_lect <= 0) {
            *error = fmt("Elemento %u: registro ilegible", ie);
            bien = FALSO;
        }
        if (bien) {
            // Type codes sit above 0xFE00, so 0xFE02 becomes 2, the index nombre_tipo uses.
            // Explicit-matrix and null records both become 0.
            e.tipo = fr_es_codigo_tipo(d.tipo) ? (uint16_t)(d.tipo - 0xFE00) : 0;
            e.locel.assign(v->locel, v->locel + v->nevab);
            // Only the used part of the triangle is kept: 6 variables need 21 terms.
            const size_t ne = (size_t)e.nevab * (e.nevab + 1) / 2;
            e.estif.assign(estif.begin(), estif.begin() + (long)ne);
            // Loads are stored one hypothesis after another with a stride of e.nevab, not
            // GAL_MAX_NEVAB; the assembly indexes them the same way.
            e.eload.resize((size_t)s->F * e.nevab);
            for (uint16_t h = 0; h < s->F; h++)
                for (uint16_t i = 0; i < e.nevab; i++) e.eload[(size_t)h * e.nevab + i] = eload[(size_t)h * e.nevab + i];
            e.desc.assign(desc.begin(), desc.begin() + e.nevab);
            e.num_puntos_esf = d.num_puntos_esf;
            e.pos_primer_esf = d.pos_primer_esf;
            if (d.pos_rel != NULL) e.posRel.assign(d.pos_rel, d.pos_rel + d.num_puntos_esf);
            if (e.tipo == FR_PILAR && d.registro != NULL) {
                const frpilar_t *p = (const frpilar_t *)d.registro;
                // The ends of the bar are the node coordinates plus their offsets, while nudoOrg
                // and nudoExt keep the nodes without them.
                e.org[0] = p->xorg + p->dxorg, e.org[1] = p->yorg + p->dyorg, e.org[2] = p->zorg + p->dzorg;
                e.ext[0] = p->xext + p->dxext, e.ext[1] = p->yext + p->dyext, e.ext[2] = p->zext + p->dzext;
                e.nudoOrg[0] = p->xorg, e.nudoOrg[1] = p->yorg, e.nudoOrg[2] = p->zorg;
                e.nudoExt[0] = p->xext, e.nudoExt[1] = p->yext, e.nudoExt[2] = p->zext;
                e.cosGiro = p->cos, e.senGiro = p->sen;
                e.pesoLineal = p->Area * p->PE;
                e.pesoOrg = p->peso_origen, e.pesoExt = p->peso_extremo;
                if (d.datosCargas != NULL) e.cargas.assign(d.datosCargas, d.datosCargas + d.num_cargas);
            }
            // Stopped here, a NaN or infinity can be blamed on one element; after assembly it
            // would have spread through the sums and the factor.
            for (double x : e.estif)
                if (!std::isfinite(x)) bien = FALSO;
            for (double x : e.eload)
                if (!std::isfinite(x)) bien = FALSO;
            if (!bien)
                *error = fmt("Elemento %u (%s): valores no finitos en su rigidez o sus cargas", ie,
                             nombre_tipo(e.tipo));
        }
        pos += buf.posicion_lect;
        // Comes after the copies above, because e must not depend on the reader's data once that
        // is released; a rejected element passes through here too.
        fr_libera_datos_elem(v, &d);
        if (bien) s->elementos.push_back(std::move(e));
    }
    fr_buffer_libera(&buf);
    fclose(f);
    return bien;
}


}   // namespace

/* ---------------------------------------------------------------- the files */

BOOL gal_lee_fijos(const char *nodfijos, const char *coacc, uint16_t num, uint16_t F, uint32_t numVar,
                   std::vector<uint32_t> *fijos, std::vector<double> *valores, std::string *error)
{
    fijos->clear();
    valores->clear();
    // With no fixed DOFs neither file is opened, so they may be absent; both outputs are left
    // empty.
    if (num == 0) return CIERTO;
    FILE *f = abre(nodfijos, "rb");
    if (f == NULL) {
        *error = fmt("No se puede abrir %s", nodfijos);
        return FALSO;
    }
    std::vector<unsigned char> b((size_t)num * 4);
    const BOOL entero = tam_fichero(f) >= (int64_t)b.size() && fread(b.data(), 1, b.size(), f) == b.size();
    fclose(f);
    if (!entero) {
        *error = fmt("%s no contiene los %u grados de libertad fijos", nodfijos, (unsigned)num);
        return FALSO;
    }
    std::set<uint32_t> vistos;
    for (uint16_t i = 0; i < num; i++) {
        // Read as signed, so that a negative entry is caught by the test against 1 and printed as
        // it is in the file.
        const int32_t g = (int32_t)lee_u32(&b[(size_t)i * 4]);
        if (g < 1 || (uint32_t)g > numVar) {
            *error = fmt("%s: grado de libertad %d fuera de 1..%u (entrada %u)", nodfijos, g, numVar, i + 1u);
            return FALSO;
        }
        // insert reports false when the value was already present. Duplicates are refused because
        // gal_calcula maps each DOF to a single entry of this list.
        if (!vistos.insert((uint32_t)g).second) {
            *error = fmt("%s: grado de libertad %d repetido (entrada %u)", nodfijos, g, i + 1u);
            return FALSO;
        }
        fijos->push_back((uint32_t)g);
    }
    // Values are grouped by fixed DOF, F for each: hypothesis h of entry i is at i * F + h, the
    // layout that imp reads in gal_calcula.
    valores->assign((size_t)num * F, 0.0);
    if (F == 0) return CIERTO;
    f = abre(coacc, "rb");
    if (f == NULL) {
        *error = fmt("No se puede abrir %s", coacc);
        return FALSO;
    }
    b.resize((size_t)num * F * 8);
    const BOOL completo = tam_fichero(f) >= (int64_t)b.size() && fread(b.data(), 1, b.size(), f) == b.size();
    fclose(f);
    if (!completo) {
        *error = fmt("%s no contiene %u valores por cada uno de los %u grados fijos", coacc, (unsigned)F, (unsigned)num);
        return FALSO;
    }
    for (size_t i = 0; i < valores->size(); i++) {
        (*valores)[i] = lee_f64(&b[i * 8]);
        // Dividing the index by F recovers the entry for the message: with F = 3, value 7 belongs
        // to the third fixed DOF.
        if (!std::isfinite((*valores)[i])) {
            *error = fmt("%s: valor no finito del grado fijo %zu", coacc, i / F + 1);
            return FALSO;
        }
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- queries */

double gal_desplazamiento(const gal_solucion_t *s, uint16_t hip, uint32_t gdl)
{
    // Out-of-range requests answer 0.0 instead of failing. The hypothesis limit includes the modal
    // ones, whose rows gal_calcula leaves at zero.
    if (gdl < 1 || gdl > s->front.NumVar || hip >= s->numHipTotal) return 0.0;
    // Rows are hypotheses and columns DOFs: with 300 DOFs, hypothesis 1 and DOF 5 are read from
    // u[304].
    return s->u[(size_t)hip * s->front.NumVar + gdl - 1];
}

// Turns a DOF number into text for the mechanism errors by searching every element that uses it.
// It scans the whole model, so it suits a failure message and not an inner loop.
std::string gal_describe_gdl(const gal_solucion_t *s, uint32_t g)
{
    static const char *const clase[] = {"grado", "desplazamiento X", "desplazamiento Y", "desplazamiento Z",
                                        "giro alrededor de X", "giro alrededor de Y", "giro alrededor de Z"};
    const fr_desc_gdl_t *d = NULL;
    std::string elems;
    int cuantos = 0;
    for (const gal_elemento_t &e : s->elementos)
        for (uint16_t i = 0; i < e.nevab; i++)
            if ((uint32_t)e.locel[i] == g) {
                // Keeps looking while the description found has type 0, so one element that
                // describes the DOF is enough to give its direction and position.
                if (d == NULL || d->tipo == 0) d = &e.desc[i];
                // Names the first eight elements, then adds the dots once, at the ninth; cuantos
                // goes on counting. The break below counts an element once even if it lists the
                // DOF twice.
                if (cuantos < 8) elems += fmt("%s%u (%s)", cuantos ? ", " : "", e.ielem, nombre_tipo(e.tipo));
                else if (cuantos == 8) elems += ", ...";
                cuantos++;
                break;
            }
    // Types outside 0..6 fall back to 0, which keeps the index inside clase and gives the generic
    // wording.
    const int32_t t = d != NULL && d->tipo >= 0 && d->tipo <= 6 ? d->tipo : 0;
    const BOOL parte = t == 1 || t == 2 || t == 6;
    // DOFs are taken in groups of three: 1 to 3 belong to number 1, and 4 starts number 2.
    std::string r = fmt("%s libre (grado %u) en %s %u", clase[t], g, parte ? "la parte de planta" : "el nudo",
                        (g - 1) / 3 + 1);
    if (d != NULL && d->tipo != 0) r += fmt(", cota %.2f, (%.2f, %.2f)", d->z, d->x, d->y);
    r += cuantos ? ": elementos " + elems : ": ningun elemento";
    return r;
}

// Prefers the kernel's MemAvailable, which also counts memory it can reclaim, and falls back to
// free pages when that line can't be read. A result of 0 means neither source answered.
uint64_t gal_memoria_disponible(void)
{
    FILE *f = fopen("/proc/meminfo", "r");
    uint64_t kb = 0;
    if (f != NULL) {
        char linea[128];
        while (fgets(linea, sizeof linea, f) != NULL)
            if (sscanf(linea, "MemAvailable: %lu kB", (unsigned long *)&kb) == 1) break;
        fclose(f);
    }
    if (kb > 0) return kb * 1024u;
    const long p = sysconf(_SC_AVPHYS_PAGES), t = sysconf(_SC_PAGESIZE);
    return p > 0 && t > 0 ? (uint64_t)p * (uint64_t)t : 0;
}

// Always refuses and puts the reason in *mensaje; the solution is left untouched.
BOOL gal_hipotesis_modales(gal_solucion_t *s, uint16_t numModos, std::string *mensaje)
{
    (void)s;
    *mensaje = fmt("El calculo modal (%u modos) no esta disponible: solo se resuelven las hipotesis estaticas",
                   (unsigned)numModos);
    return FALSO;
}

/* ---------------------------------------------------------------- the run */

void gal_libera(gal_solucion_t *s)
{
    // The front has to be released before the assignment, which overwrites the fields that refer
    // to it.
    fr_libera_front(&s->front, NULL);
    *s = gal_solucion_t{};
}

// Runs the phases in order: read, classify the DOFs, assemble, analyse, factorise, solve, check
// the residual and recover every displacement. A failure returns FALSO with the reason in *error.
// The front stays loaded on success and failure alike, so the caller releases it with gal_libera,
// also before reusing s, since the start of the run overwrites *s.
BOOL gal_calcula(const gal_opciones_t *op, gal_solucion_t *s, std::string *error)
{
    std::string e_local;
    // The caller may pass NULL; a local string then takes the messages, so the code below can
    // write to error without testing it.
    if (error == NULL) error = &e_local;
    error->clear();
    *s = gal_solucion_t{};
    reloj_t reloj;
    fr_lee_front(&s->front, FALSO, op->lee_sismo);
    // The seismic data isn't used by this solve, so it is handed to the caller's destructor, if
    // there is one, and the pointer is cleared.
    if (op->destruye_sismo != NULL && s->front.sismo != NULL) op->destruye_sismo(&s->front.sismo);
    s->front.sismo = NULL;
    const front_t &fr = s->front;
    s->F = fr.NumHip;
    s->numHipTotal = (uint16_t)(s->F + op->numModos);
    if (s->F == 0 || s->numHipTotal > 40) {
        *error = fmt("PARAMETR.FRT: %u hipotesis estaticas y %u modales (de 1 a 40 en total)", (unsigned)s->F,
                     (unsigned)op->numModos);
        return FALSO;
    }
    if (fr.NumSubEstructuras > 0) {
        *error = fmt("El modelo tiene %u subestructuras: su condensacion no esta disponible en este calculo",
                     (unsigned)fr.NumSubEstructuras);
        return FALSO;
    }
    const uint32_t NV = fr.NumVar;
    if (!lee_elementos(s, error)) return FALSO;
    if (!gal_lee_fijos(GAL_FICH_NODFIJOS, GAL_FICH_COACC, fr.NumGdlFijos, s->F, NV, &s->fijos, &s->coacc, error))
        return FALSO;

    reloj.marca(&s->tiempos[0]);

    // ---- classes of the DOFs
    relaciones_t rel;
    if (fr.relaciones != NULL)
        for (uint32_t i = 0; i < arr_GetNumElementos(fr.relaciones); i++) {
            const desrelac_t *r = (const desrelac_t *)arr_GetPuntero(fr.relaciones, i);
            if (r->gdl > NV) {
                *error = fmt("DESRELAC.DAT: grado dependiente %u fuera de 1..%u", r->gdl, NV);
                return FALSO;
            }
            std::vector<termino_t> t;
            for (uint32_t k = 0; k < r->numRelaciones; k++) {
                if (r->relacion[k].gdl > NV || !std::isfinite(r->relacion[k].coef)) {
                    *error = fmt("DESRELAC.DAT: termino %u del grado %u fuera del modelo", k + 1, r->gdl);
                    return FALSO;
                }
                t.push_back({r->relacion[k].gdl, r->relacion[k].coef});
            }
            // If the same dependent DOF appears twice, the later relation replaces the earlier
            // one.
            rel.dep[r->gdl] = t;
        }
    // Position 0 is unused because DOFs count from 1. The index leads to the row of imposed values
    // in coacc.
    std::vector<int> fijo(NV + 1, -1);   // index in fijos, or -1
    for (size_t i = 0; i < s->fijos.size(); i++) fijo[s->fijos[i]] = (int)i;
    // a fixed DOF keeps its imposed value: its relation, if any, is dropped
    for (auto it = rel.dep.begin(); it != rel.dep.end();)
        if (fijo[it->first] >= 0) {
            s->avisos.push_back(fmt("El grado %u es fijo y dependiente: se toma fijo", it->first));
            it = rel.dep.erase(it);
        } else {
            ++it;
        }
    // Marks the DOFs that receive stiffness or load after expansion: an element on a dependent DOF
    // touches its masters, not the DOF itself.
    std::vector<char> tocado(NV + 1, 0);
    std::vector<termino_t> t;
    for (const gal_elemento_t &e : s->elementos)
        for (int32_t g : e.locel) {
            rel.expande((uint32_t)g, &t);
            for (const termino_t &x : t) tocado[x.gdl] = 1;
        }
    std::vector<double> valorSinElemento;   // fixed at 0
    s->libre.assign(NV, -1);
    s->n = 0;
    // Gives consecutive equation numbers to the DOFs that are neither fixed, dependent nor
    // untouched. With five DOFs, 2 fixed and 4 dependent, libre becomes 0, -1, 1, -1, 2 and n is
    // 3. An untouched DOF would leave an empty row and a singular matrix, so it is held at 0 and
    // listed.
    for (uint32_t g = 1; g <= NV; g++) {
        if (fijo[g] >= 0 || rel.dep.count(g)) continue;
        if (!tocado[g]) {
            s->fijadosSinElemento.push_back(g);
            continue;
        }
        s->libre[g - 1] = (int32_t)s->n++;
    }
    const uint16_t F = s->F;
    // The imposed value of a DOF in one hypothesis, or 0 for one that isn't in the fixed list,
    // such as those held for lack of elements.
    auto imp = [&](uint32_t g, uint16_t h) { return fijo[g] >= 0 ? s->coacc[(size_t)fijo[g] * F + h] : 0.0; };

    // ---- assembly
    cholmod_common c;
    cholmod_l_start(&c);
    c.error_handler = cholmod_calla;
    // Forces the supernodal form, whose layout the pivot check after the factorisation reads
    // directly.
    c.supernodal = CHOLMOD_SUPERNODAL;
    const size_t n = s->n;
    std::vector<double> B(n * F, 0.0);
    std::vector<int64_t> ti, tj;
    std::vector<double> tx;
    std::vector<double> diag(n, 0.0);
    std::vector<std::vector<termino_t>> ex(GAL_MAX_NEVAB);
    for (const gal_elemento_t &e : s->elementos) {
        // The expansions are worked out once per element, as the pair loops below use them many
        // times.
        for (uint16_t i = 0; i < e.nevab; i++) rel.expande((uint32_t)e.locel[i], &ex[i]);
        // every ordered pair (i, j) of the full element matrix; a pair of
        // free rows lands in the upper triangle only, a fixed column moves
        // its imposed value to the right-hand side
        for (uint16_t j = 0; j < e.nevab; j++)
            for (uint16_t i = 0; i < e.nevab; i++) {
                // The triangle is packed by columns, and a pair below the diagonal reads its
                // mirror: (1, 3) and (3, 1) both give 3 * 4 / 2 + 1 = 7.
                const double k = e.estif[i <= j ? (size_t)j * (j + 1) / 2 + i : (size_t)i * (i + 1) / 2 + j];
                if (k == 0.0) continue;
                for (const termino_t &ta : ex[i])
                    for (const termino_t &tb : ex[j]) {
                        const int32_t ra = s->libre[ta.gdl - 1], rb = s->libre[tb.gdl - 1];
                        // Each term is weighted by both expansions, so coefficients 2 and 3 with k
                        // = 10 add 60. Doing this for rows and columns keeps the reduced matrix
                        // symmetric.
                        const double v = ta.c * tb.c * k;
                        if (ra >= 0 && rb >= 0) {
                            // Dropping ra > rb loses nothing, since the mirrored pair (j, i)
                            // supplies the same value in the upper triangle. On the diagonal both
                            // orders are kept, as two variables sharing a master must each add
                            // their cross term.
                            if (ra > rb) continue;
                            ti.push_back(ra), tj.push_back(rb), tx.push_back(v);
                            if (ra == rb) diag[(size_t)ra] += v;
                        } else if (ra >= 0) {
                            // B is stored by columns, one hypothesis of n values after another,
                            // which is the layout CHOLMOD's dense matrix expects.
                            for (uint16_t h = 0; h < F; h++) B[(size_t)h * n + ra] -= v * imp(tb.gdl, h);
                        }
                    }
            }
        for (uint16_t h = 0; h < F; h++)
            for (uint16_t i = 0; i < e.nevab; i++) {
                const double f = e.eload[(size_t)h * e.nevab + i];
                if (f == 0.0) continue;
                // A load on a dependent DOF is passed to its masters with the same coefficients as
                // the stiffness; whatever falls on a DOF that isn't free adds nothing to the
                // system.
                for (const termino_t &ta : ex[i]) {
                    const int32_t ra = s->libre[ta.gdl - 1];
                    if (ra >= 0) B[(size_t)h * n + ra] += ta.c * f;
                }
            }
    }
    // a free DOF without stiffness: named before any factorisation
    double dmax = 0.0;
    for (double d : diag) dmax = std::max(dmax, std::fabs(d));
    for (uint32_t g = 1; g <= NV; g++) {
        const int32_t r = s->libre[g - 1];
        // The limit is relative to the largest diagonal term, so it doesn't depend on units.
        // Written as a negated comparison, it also catches NaN and the case where every diagonal
        // term is zero.
        if (r >= 0 && !(diag[(size_t)r] > 1e-14 * dmax)) {
            *error = "Mecanismo: " + gal_describe_gdl(s, g) + " (sin rigidez en ese grado)";
            cholmod_l_finish(&c);
            return FALSO;
        }
    }
    if (n == 0) {
        *error = "El modelo no tiene grados de libertad libres";
        cholmod_l_finish(&c);
        return FALSO;
    }
    // The 1 declares a symmetric matrix with only its upper triangle stored, which is why the
    // assembly must never emit a pair with ra > rb.
    cholmod_triplet *T = cholmod_l_allocate_triplet(n, n, tx.size(), 1, CHOLMOD_REAL, &c);
    if (T == NULL) {
        *error = "Sin memoria para la matriz de rigidez";
        cholmod_l_finish(&c);
        return FALSO;
    }
    memcpy(T->i, ti.data(), ti.size() * sizeof(int64_t));
    memcpy(T->j, tj.data(), tj.size() * sizeof(int64_t));
    memcpy(T->x, tx.data(), tx.size() * sizeof(double));
    // CHOLMOD allocates the triplet with a count of zero, so it has to be set by hand once the
    // arrays are filled.
    T->nnz = tx.size();
    // Swapping with an empty vector really gives the memory back, where clear() would keep the
    // capacity; it matters before the factor is built.
    std::vector<int64_t>().swap(ti);
    std::vector<int64_t>().swap(tj);
    std::vector<double>().swap(tx);
    // The conversion adds up entries at the same position, and that sum is what joins the
    // contributions of different elements.
    cholmod_sparse *K = cholmod_l_triplet_to_sparse(T, 0, &c);
    cholmod_l_free_triplet(&T, &c);
    if (K == NULL) {
        *error = "Sin memoria para la matriz de rigidez";
        cholmod_l_finish(&c);
        return FALSO;
    }
    s->nnzK = (size_t)cholmod_l_nnz(K, &c);

    reloj.marca(&s->tiempos[1]);
    // ---- symbolic analysis and the memory it predicts
    cholmod_factor *L = cholmod_l_analyze(K, &c);
    reloj.marca(&s->tiempos[2]);
    if (L == NULL) {
        *error = "El analisis simbolico de la matriz ha fallado";
        cholmod_l_free_sparse(&K, &c);
        cholmod_l_finish(&c);
        return FALSO;
    }
    s->nnzL = (size_t)c.lnz;
    s->flops = c.fl;
    // Eight bytes per stored term plus a 20 % margin: 10 million terms give 96 MB. A supernodal
    // factor stores whole dense blocks, so xsize is used there in place of the count of nonzeros.
    const uint64_t bytesFactor = (uint64_t)(8.0 * (L->is_super ? (double)L->xsize : c.lnz) * 1.2);
    // Adds 24 bytes per term of K and three dense n x F matrices to the factor.
    s->memoriaPrevista = bytesFactor + (uint64_t)s->nnzK * 24u + (uint64_t)n * F * 8u * 3u;
    const uint64_t disponible = op->memoria_disponible > 0 ? op->memoria_disponible : gal_memoria_disponible();
    // Without a share set in the options, half of the available memory is allowed.
    const double cuota = op->memoria > 0.0 ? op->memoria : 0.5;
    // above the allowed share the distributed path, when it can run
    std::string motivo;
    BOOL distribuido = op->camino == GAL_CAMINO_MUMPS;
    if (!distribuido && (double)s->memoriaPrevista > cuota * (double)disponible) {
        // motivo collects why the distributed path can't be taken. If it is still empty after
        // these choices the run goes on; any text in it ends the run below.
        if (op->camino == GAL_CAMINO_CHOLMOD) motivo = "se ha pedido camino = cholmod";
        else if (!gmu_construido()) gmu_disponible(NULL, &motivo);   // not built
        else if (op->distribuido == NULL) motivo = "el camino distribuido no esta configurado";
        else distribuido = gmu_disponible(op->distribuido, &motivo);
    }
    if (distribuido && op->distribuido == NULL) distribuido = FALSO, motivo = "el camino distribuido no esta configurado";
    if (!motivo.empty()) {
        if (op->camino == GAL_CAMINO_MUMPS) *error = "camino = mumps: " + motivo;
        else *error = fmt("Modelo demasiado grande: %zu grados libres, factor de %zu terminos; necesita %.1f MB y se "
                          "admiten %.1f MB (%.0f %% de %.1f MB disponibles); %s",
                          n, s->nnzL, s->memoriaPrevista / 1048576.0, cuota * disponible / 1048576.0, cuota * 100.0,
                          disponible / 1048576.0, motivo.c_str());
        cholmod_l_free_factor(&L, &c);
        cholmod_l_free_sparse(&K, &c);
        cholmod_l_finish(&c);
        return FALSO;
    }

    // ---- numeric factorisation
    const int ok = distribuido ? 1 : cholmod_l_factorize(K, L, &c);
    reloj.marca(&s->tiempos[3]);
    if (!ok || c.status == CHOLMOD_NOT_POSDEF || (!distribuido && L->minor < n)) {
        if (c.status == CHOLMOD_NOT_POSDEF || L->minor < n) {
            // minor is the column where the factorisation stopped, in the permuted order. Perm
            // takes it back to the equation number, and the search through libre to the DOF
            // number; the min keeps the index within Perm.
            const size_t k = std::min<size_t>(L->minor, n - 1);
            const int64_t fila = L->Perm != NULL ? ((const int64_t *)L->Perm)[k] : (int64_t)k;
            uint32_t g = 0;
            for (uint32_t q = 1; q <= NV; q++)
                if (s->libre[q - 1] == fila) g = q;
            *error = "Mecanismo: " + gal_describe_gdl(s, g) + " (pivote no positivo)";
        } else {
            *error = "Sin memoria para factorizar la matriz de rigidez";
        }
        cholmod_l_free_factor(&L, &c);
        cholmod_l_free_sparse(&K, &c);
        cholmod_l_finish(&c);
        return FALSO;
    }
    // a pivot left at rounding level against its own diagonal is a
    // mechanism too (the factorisation passes it as a tiny positive value)
    if (!distribuido && L->is_super) {
        const int64_t *super = (const int64_t *)L->super, *pi = (const int64_t *)L->pi, *px = (const int64_t *)L->px;
        const double *Lx = (const double *)L->x;
        const int64_t *perm = (const int64_t *)L->Perm;
        for (size_t sn = 0; sn < L->nsuper; sn++) {
            // Each supernode is a dense block stored by columns with nsrow rows, so the diagonal
            // of its column j is at j * nsrow + j from px[sn]. With 5 rows, column 2 has it at
            // offset 12.
            const int64_t nsrow = pi[sn + 1] - pi[sn];
            for (int64_t k = super[sn]; k < super[sn + 1]; k++) {
                const int64_t j = k - super[sn];
                const double l = Lx[px[sn] + j * nsrow + j];
                const int64_t fila = perm != NULL ? perm[k] : k;
                // The factor is LL', so the pivot is l squared. It is compared with the assembled
                // diagonal of the same equation, which is why k goes through the permutation
                // first.
                if (l * l < GAL_PIVOTE_MECANISMO * diag[(size_t)fila]) {
                    uint32_t g = 0;
                    for (uint32_t q = 1; q <= NV && g == 0; q++)
                        if (s->libre[q - 1] == fila) g = q;
                    *error = "Mecanismo: " + gal_describe_gdl(s, g) + " (pivote nulo)";
                    cholmod_l_free_factor(&L, &c);
                    cholmod_l_free_sparse(&K, &c);
                    cholmod_l_finish(&c);
                    return FALSO;
                }
            }
        }
    }
    const double rc = distribuido ? 0.0 : cholmod_l_rcond(L, &c);
    // With the distributed path 0 stands for not measured, as there is no local factor to estimate
    // from. A reciprocal of 0 becomes infinity and so triggers the warning below.
    s->ratioPivotes = distribuido ? 0.0 : rc > 0.0 ? 1.0 / rc : HUGE_VAL;
    if (s->ratioPivotes > GAL_RATIO_PIVOTES)
        s->avisos.push_back(fmt("Modelo mal condicionado: razon de pivotes %.3g", s->ratioPivotes));

    // ---- one solve for every static hypothesis, residual and refinement
    cholmod_dense *Bd = cholmod_l_allocate_dense(n, F, n, CHOLMOD_REAL, &c);
    memcpy(Bd->x, B.data(), B.size() * sizeof(double));
    cholmod_dense *X = distribuido ? resuelve_distribuido(op, K, B, F, cuota * (double)disponible,
                                                          s->memoriaPrevista, s, &c, error)
                                   : cholmod_l_solve(CHOLMOD_A, L, Bd, &c);
    BOOL bien = X != NULL;
    if (bien) {
        double *x = (double *)X->x;
        // Two passes at most: the first measures and, if needed, corrects X; the second only
        // measures again, so that residuo describes the solution that is kept.
        for (int paso = 0; paso < 2 && bien; paso++) {
            cholmod_dense *R = cholmod_l_copy_dense(Bd, &c);
            double uno[2] = {1, 0}, menos[2] = {-1, 0};
            // Works on a fresh copy of the right-hand side, because the product overwrites R. The
            // scalars have two parts since CHOLMOD takes them as complex numbers.
            cholmod_l_sdmult(K, 0, menos, uno, X, R, &c);   // R = B - K X
            BOOL refinar = FALSO;
            s->residuo.assign(F, 0.0);
            const double *r = (const double *)R->x;
            for (uint16_t h = 0; h < F; h++) {
                double nr = 0, nf = 0;
                for (size_t i = 0; i < n; i++) nr += r[h * n + i] * r[h * n + i], nf += B[h * n + i] * B[h * n + i];
                // Relative to the load norm, or absolute when a hypothesis has no load at all,
                // which avoids dividing by zero. With nr = 4e-20 and nf = 4 the result is 1e-10.
                s->residuo[h] = nf > 0 ? std::sqrt(nr / nf) : std::sqrt(nr);
                if (s->residuo[h] > GAL_RESIDUO_REFINA) refinar = CIERTO;
            }
            if (refinar && paso == 0 && !distribuido) {   // MUMPS's factor stays with its ranks
                // Solves K dx = R with the factor already at hand, so refining costs one more
                // solve and no new factorisation. All hypotheses are corrected together, even if
                // only one was above the limit.
                cholmod_dense *D = cholmod_l_solve(CHOLMOD_A, L, R, &c);
                if (D == NULL) bien = FALSO;
                else {
                    const double *dx = (const double *)D->x;
                    for (size_t i = 0; i < n * F; i++) x[i] += dx[i];
                    cholmod_l_free_dense(&D, &c);
                }
            } else {
                paso = 2;
            }
            cholmod_l_free_dense(&R, &c);
        }
        // Checked on both paths, including the distributed one that isn't refined. The negated
        // comparison makes a NaN residual fail as well.
        for (uint16_t h = 0; h < F && bien; h++)
            if (!(s->residuo[h] <= GAL_RESIDUO_MAXIMO)) {
                *error = fmt("Hipotesis %u: residuo relativo %.3g tras el refinamiento", h + 1u, s->residuo[h]);
                bien = FALSO;
            }
        if (bien) {
            // ---- the displacements of every DOF
            s->u.assign((size_t)s->numHipTotal * NV, 0.0);
            for (uint16_t h = 0; h < F; h++) {
                double *u = &s->u[(size_t)h * NV];
                for (uint32_t g = 1; g <= NV; g++) {
                    const int32_t r = s->libre[g - 1];
                    if (r >= 0) u[g - 1] = x[(size_t)h * n + r];
                    else if (fijo[g] >= 0) u[g - 1] = imp(g, h);
                }
                // Dependent DOFs come last because they are combined from masters that the loop
                // above has just filled in.
                for (const auto &[g, ts] : rel.dep)
                    if (fijo[g] < 0) {
                        double v = 0;
                        for (const termino_t &q : ts) v += q.c * u[q.gdl - 1];
                        u[g - 1] = v;
                    }
            }
        }
    } else if (error->empty()) {
        *error = "La resolucion del sistema ha fallado";
    }
    // Successful and failed solves both pass through here, so the CHOLMOD objects are released
    // before the result is tested.
    if (X != NULL) cholmod_l_free_dense(&X, &c);
    cholmod_l_free_dense(&Bd, &c);
    cholmod_l_free_factor(&L, &c);
    cholmod_l_free_sparse(&K, &c);
    cholmod_l_finish(&c);
    reloj.marca(&s->tiempos[4]);
    if (!bien) return FALSO;

    // ---- the sway of every floor part against its height
    std::map<uint32_t, double> cotaParte;   // part DOF x -> level
    // The lowest level among all described DOFs is the base from which heights are measured.
    double zmin = HUGE_VAL;
    for (const gal_elemento_t &e : s->elementos)
        for (uint16_t i = 0; i < e.nevab; i++) {
            // Type 1 is the X displacement of a floor part, and its Y is taken to be the next DOF,
            // g + 1. The map keeps one level per part however many elements share it.
            if (e.desc[i].tipo == 1) cotaParte[(uint32_t)e.locel[i]] = e.desc[i].z;
            if (e.desc[i].tipo != 0) zmin = std::min(zmin, e.desc[i].z);
        }
    for (uint16_t h = 0; h < F; h++)
        for (const auto &[g, z] : cotaParte) {
            const double altura = z - zmin;
            // Parts at the base have no height to compare against, and the last DOF has no
            // following one to read as Y.
            if (altura <= 0.0 || g + 1 > NV) continue;
            const double dx = gal_desplazamiento(s, h, g), dy = gal_desplazamiento(s, h, g + 1);
            // Compares the combined X and Y movement with a fraction of the height. Exceeding it
            // adds a warning only; the results stand.
            if (std::hypot(dx, dy) > GAL_DERIVA_MAXIMA * altura)
                s->avisos.push_back(fmt("Hipotesis %u: la planta de cota %.2f se desplaza %.4f m, mas de 1/50 de su "
                                        "altura",
                                        h + 1u, z, std::hypot(dx, dy)));
        }
    if (op->listado != NULL) gal_lista_resumen(s, op->listado);
    return CIERTO;
}

const char *gal_nombre_fase(int fase)
{
    // The order has to match the slots of tiempos that gal_calcula fills, from 0 for reading to 4
    // for solving.
    static const char *const n[GAL_NUM_FASES] = {"lectura", "ensamblaje", "analisis", "factorizacion", "resolucion"};
    return fase >= 0 && fase < GAL_NUM_FASES ? n[fase] : "?";
}

// Reports what is stored in s without computing anything, so it must come after the solve;
// gal_calcula calls it only on success. Lines end in CR LF.
void gal_lista_resumen(const gal_solucion_t *s, FILE *f)
{
    fprintf(f, "Grados de libertad: %u (%u libres, %zu fijos, %zu sin elemento)\r\n", s->front.NumVar, s->n,
            s->fijos.size(), s->fijadosSinElemento.size());
    for (uint32_t g : s->fijadosSinElemento) fprintf(f, "  grado %u fijado: ningun elemento lo toca\r\n", g);
    fprintf(f, "Elementos: %zu; terminos de K: %zu; del factor: %zu; %.3g operaciones\r\n", s->elementos.size(),
            s->nnzK, s->nnzL, s->flops);
    fprintf(f, "Memoria prevista: %.1f MB; razon de pivotes %.3g\r\n", s->memoriaPrevista / 1048576.0,
            s->ratioPivotes);
    for (int k = 0; k < GAL_NUM_FASES; k++) fprintf(f, "Tiempo de %s: %.3f s\r\n", gal_nombre_fase(k), s->tiempos[k]);
    for (size_t h = 0; h < s->residuo.size(); h++)
        fprintf(f, "Hipotesis %zu: residuo relativo %.3g\r\n", h + 1, s->residuo[h]);
    for (const std::string &a : s->avisos) fprintf(f, "AVISO: %s\r\n", a.c_str());
}
