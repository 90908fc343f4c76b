// galend.cpp - the static solver: reading, assembly, factorisation, solve
// and recovery of the displacements.
#include "galend.h"
#include "galsst.h"
#include "galbajada.h"

#include <algorithm>
#include <new>
#include <array>
#include <atomic>
#include <functional>
#include <chrono>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <map>
#include <set>
#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <malloc.h>
#include <sched.h>
#include <strings.h>
#include <thread>
#include <unistd.h>

#include <cholmod.h>

#include "array.h"
#include "buffers.h"
#include "desrelac.h"
#include "elemento.h"
#include "frelems.h"
#include "frlocel.h"
#include "frbahinc.h"
#include "frbarr3d.h"
#include "frtrian6.h"
#include "frestric.h"
#include "frpilar.h"
#include "frtipos.h"
#include "velkdir.h"
#include "velkstr.h"

#define MODULO_FUENTE "galend"

namespace {

FILE *abre(const char *ruta, const char *modo)
{
    char sistema[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    return fopen(sistema, modo);
}

int64_t tam_fichero(FILE *f)
{
    const long p = ftell(f);
    fseek(f, 0, SEEK_END);
    const long t = ftell(f);
    fseek(f, p, SEEK_SET);
    return t;
}

uint32_t lee_u32(const unsigned char *b) { return (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24; }
double lee_f64(const unsigned char *b)
{
    uint64_t v = 0;
    for (int i = 7; i >= 0; i--) v = v << 8 | b[i];
    double d;
    memcpy(&d, &v, 8);
    return d;
}

const char *nombre_tipo(uint16_t tipo)
{
    static const char *const n[] = {"matriz explicita", "barra horizontal", "pilar", "triangulo", "parte de planta", "barra 3D",
                                    "tubo", "bomba", "cable", "conducto de gas", "nudo 3D"};
    return tipo <= FR_NUM_TIPOS ? n[tipo] : "?";
}

// The expansion of one DOF into base DOFs (free or fixed).
struct termino_t {
    uint32_t gdl;
    double c;
};

struct relaciones_t {
    std::map<uint32_t, std::vector<termino_t>> dep;   // dependent -> masters
    void expande(uint32_t g, std::vector<termino_t> *t) const
    {
        t->clear();
        auto it = dep.find(g);
        if (it == dep.end()) t->push_back({g, 1.0});
        else *t = it->second;
    }
};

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
    sis.colptr.assign(p, p + n + 1);
    sis.fila.assign(i, i + p[n]);
    sis.valor.assign(x, x + p[n]);
    sis.b = B;
    gmu_opciones_t g = *op->distribuido;
    g.fuera_de_nucleo = (double)prevista / std::max(1, g.procesos) > admitida;
    std::vector<double> u;
    gmu_info_t info{};
    if (!gmu_resuelve(&g, &sis, &u, &info, error)) return NULL;
    s->rangosDistribuido = info.rangos;
    if (op->listado != NULL)
        fprintf(op->listado, "Camino distribuido: MUMPS en %d procesos, ordenacion %s%s, %.3f s\r\n", info.rangos,
                gmu_nombre_ordenacion(info.ordenacion), g.fuera_de_nucleo ? ", factor en disco" : "", info.segundos);
    cholmod_dense *X = cholmod_l_allocate_dense(n, F, n, CHOLMOD_REAL, c);
    if (X == NULL) *error = "Sin memoria para la solucion";
    else memcpy(X->x, u.data(), u.size() * sizeof(double));
    return X;
}

// The seconds since the last call, into the phase's slot.
struct reloj_t {
    std::chrono::steady_clock::time_point t = std::chrono::steady_clock::now();
    void marca(double *destino)
    {
        const auto ahora = std::chrono::steady_clock::now();
        *destino += std::chrono::duration<double>(ahora - t).count();
        t = ahora;
    }
};

// The threads of the modal pass's solves: the run's, fewer once the
// machine's load passes twice its cores (at least one); *carga the load of
// the last minute.  On 8 of 15 cores the anchor building's 57 solves took
// 2.8 s on 8 threads against 4.2 s on one at load 5, 3.0-3.8 s against
// 4.9-5.3 s at load 18-22, and 5.5-5.8 s at load 27-60 (CHOLMOD's own
// one-thread solve: 5.0 s).
int hilos_modales(int hilos, double *carga)
{
    double media[1] = {0.0};
    if (getloadavg(media, 1) < 1) media[0] = 0.0;
    *carga = media[0];
    const long enLinea = sysconf(_SC_NPROCESSORS_ONLN);
    const double libres = 2.0 * (double)(enLinea > 0 ? enLinea : 1) - media[0];
    return std::max(1, std::min(hilos, (int)std::floor(libres)));
}

// The memory the run may count on for what the parameter file's counts
// size before anything is solved (bytes; set by gal_calcula).
uint64_t s_memoria_lectura = 0;

// ---- reading the element records
// The calculation listing while the run lists every element record it
// reads (the listar_elementos setting), else NULL.
FILE *s_listado_elementos = NULL;
struct listado_elementos_t {   // for one run: set, and cleared on every way out
    explicit listado_elementos_t(FILE *f) { s_listado_elementos = f; }
    ~listado_elementos_t() { s_listado_elementos = NULL; }
};

// The work arrays of one decoding thread, sized for the largest element it
// met (GAL_MAX_NEVAB at first).
struct trabajo_lectura_t {
    size_t cabe = 0;
    std::vector<double> estif, eload, emasa;
    std::vector<fr_desc_gdl_t> desc;
    void dimensiona(size_t m, uint16_t F, BOOL masas)
    {
        cabe = m;
        estif.assign(m * (m + 1) / 2, 0.0);
        eload.assign((size_t)F * m, 0.0);
        emasa.assign(masas ? estif.size() : 0, 0.0);
        desc.resize(m);
    }
};

// What one record gave: its element (or its use of a sub-structure), the
// packed mass to gather, its length, or the reason it was refused.
struct registro_leido_t {
    BOOL bien = CIERTO;
    std::string error;
    BOOL esUso = FALSO;
    gal_uso_t uso;
    gal_elemento_t e;
    std::vector<double> masa;   // a building element's, when the masses are kept
    int32_t leidos = 0;         // bytes of the record
    fr_fin_t fin;               // a check it failed in strict mode, whose end was kept
};

// How the records of one file are decoded.
struct lectura_t {
    const gal_solucion_t *s;
    const char *nombre;
    uint32_t numVar;
    BOOL general;       // ELEMENTO.DAT: use records allowed
    BOOL masas;         // the file carries masses
    BOOL guardaMasas;   // kept (FALSO: decoded and checked only)
    BOOL delEdificio;   // the building's elements: their masses gathered
};

// A copy of element e made by this thread, its stiffness its own (not
// shared with e).  The decoding threads' blocks go back to those threads'
// own heaps, which hand back to the system only what lies past their last
// block in use: a record kept for long is the reading thread's copy, so
// that those heaps stay as small as a window of records.
gal_elemento_t copia_en_este_hilo(const gal_elemento_t &e)
{
    gal_elemento_t c = e;
    c.estif = gal_compartida_t(e.estif.data(), e.estif.size());
    return c;
}

// Record ie, nevab variables (checked against the bytes it has), from its
// first byte on with quedan bytes visible.  Module state touched: the
// element being read and the kept end (thread-local) only, so records
// decode on several threads at once; each thread brings its own work
// arrays.  A check the record fails in strict mode does not end the
// program here (another thread may be reading): it is kept in r->fin for
// the thread that keeps the records.
void decodifica_registro(const lectura_t &l, trabajo_lectura_t *w, const unsigned char *bytes, int32_t quedan,
                         uint32_t ie, uint16_t nevab, registro_leido_t *r)
{
    const gal_solucion_t *s = l.s;
    const front_t &fr = s->front;
    const BOOL masas = l.masas;
    if (nevab > w->cabe) w->dimensiona(std::max<size_t>(nevab, GAL_MAX_NEVAB), s->F, masas);
    std::vector<double> &estif = w->estif, &eload = w->eload, &emasa = w->emasa;
    std::vector<fr_desc_gdl_t> &desc = w->desc;
    fr_buffer_t buf;
    fr_buffer_inicia(&buf);
    buf.buf_lect = const_cast<unsigned char *>(bytes);
    buf.tam_buf_lect = buf.bytes_leidos = quedan;
    buf.posicion_lect = 0;
    // the work arrays cleared as far as a record of nevab variables
    // reaches (its packed triangle, its F rows of nevab), not to their
    // size: clearing the whole arrays cost more than decoding
    const size_t ne = (size_t)nevab * (nevab + 1) / 2;
    std::fill(estif.begin(), estif.begin() + (long)ne, 0.0);
    std::fill(eload.begin(), eload.begin() + (long)((size_t)s->F * nevab), 0.0);
    if (masas) std::fill(emasa.begin(), emasa.begin() + (long)ne, 0.0);
    memset(desc.data(), 0, (size_t)nevab * sizeof(fr_desc_gdl_t));
    fr_opciones_lectura_t op{};
    op.version = fr.version;
    op.numVarFront = l.numVar;
    op.numhip = s->F;
    op.masas = masas;
    op.rotacion_coplanar = CIERTO;
    op.descripciones = desc.data();
    op.guarda_cargas = CIERTO;
    op.listado = s_listado_elementos;
    op.listar = s_listado_elementos != NULL;
    datos_elem_t d{};
    fr_inicia_datos_elem(&d);
    d.estif = estif.data();
    d.eload = eload.data();
    d.emasa = masas ? emasa.data() : NULL;
    fr_retiene_fin(CIERTO);
    fr_pon_elemento_actual(ie);
    vars_locel_t *v = fr_lee_elemento(&buf, &op, &d);
    fr_pon_elemento_actual(-1);
    fr_fin_retenido(&r->fin);
    fr_retiene_fin(FALSO);
    gal_elemento_t &e = r->e;
    BOOL &bien = r->bien;
    std::string *error = &r->error;
    e.ielem = ie;
    e.nevab = v->nevab;
    if (d.tipo == FR_USO_SST && !l.general) {
        *error = cad_formato_texto("%s, elemento %u: uso de subestructura dentro de una subestructura", l.nombre, ie);
        bien = FALSO;
    } else if (d.tipo == FR_USO_SST) {
        const fr_uso_sst_t &rs = d.usoSST;
        gal_uso_t &u = r->uso;
        u.ielem = ie;
        u.sst = (uint16_t)(rs.sst - 1);
        u.uso = rs.uso;
        u.coef.assign(rs.coef, rs.coef + s->F);
        if (rs.desplazado) u.off[0] = rs.x, u.off[1] = rs.y, u.off[2] = rs.z;
        u.locel.assign(v->locel, v->locel + v->nevab);
        for (double c : u.coef)
            if (!std::isfinite(c)) bien = FALSO;
        if (!std::isfinite(u.off[0]) || !std::isfinite(u.off[1]) || !std::isfinite(u.off[2])) bien = FALSO;
        if (rs.sst < 1 || rs.sst > fr.NumSubEstructuras) {
            *error = cad_formato_texto("Elemento %u: uso de la subestructura %u de las %u del modelo", ie,
                                       (unsigned)rs.sst, (unsigned)fr.NumSubEstructuras);
            bien = FALSO;
        } else if (!bien) {
            *error = cad_formato_texto("Elemento %u: coeficientes o desplazamiento no finitos en su uso de subestructura", ie);
        } else {
            r->esUso = CIERTO;
            e.tipo = 0;
            e.locel.assign(v->locel, v->locel + v->nevab);
        }
    } else if (d.tipo != FR_ELEM_MATRICES && d.tipo != FR_ELEM_NULO && !fr_es_codigo_tipo(d.tipo)) {
        *error = cad_formato_texto("Elemento %u: registro de tipo %04X desconocido", ie, (unsigned)d.tipo);
        bien = FALSO;
    } else if (v->nevab != nevab || buf.posicion_lect <= 0) {
        *error = cad_formato_texto("Elemento %u: registro ilegible", ie);
        bien = FALSO;
    }
    if (bien && d.tipo != FR_USO_SST) {
        e.tipo = fr_es_codigo_tipo(d.tipo) ? (uint16_t)(d.tipo - 0xFE00) : 0;
        e.locel.assign(v->locel, v->locel + v->nevab);
        const size_t ne = (size_t)e.nevab * (e.nevab + 1) / 2;
        e.estif = gal_compartida_t(estif.data(), ne);
        e.eload.resize((size_t)s->F * e.nevab);
        for (uint16_t h = 0; h < s->F; h++)
            for (uint16_t i = 0; i < e.nevab; i++) e.eload[(size_t)h * e.nevab + i] = eload[(size_t)h * e.nevab + i];
        e.desc.assign(desc.begin(), desc.begin() + e.nevab);
        if (masas && !l.guardaMasas) {
            // read again: the floor parts' masses are gathered already
        } else if (masas && l.delEdificio) {
            r->masa.assign(emasa.begin(), emasa.begin() + (long)ne);   // gathered in the records' order
        } else if (masas) {
            e.emasa.assign(emasa.begin(), emasa.begin() + (long)ne);
        }
        // a beam bar the slab model moved into a patch keeps its force
        // block in the general model's numbering (one block a storey):
        // its forces are the beams' results step's, from BARRLOSA.RES,
        // so a sub-structure passes over such points
        e.num_puntos_esf = !l.general && d.flag_esf[0] == 1 ? 0 : d.num_puntos_esf;
        e.pos_primer_esf = d.pos_primer_esf;
        if (d.pos_rel != NULL) e.posRel.assign(d.pos_rel, d.pos_rel + d.num_puntos_esf);
        if (e.tipo == FR_PILAR && d.registro != NULL) {
            const frpilar_t *p = (const frpilar_t *)d.registro;
            e.org[0] = p->xorg + p->dxorg, e.org[1] = p->yorg + p->dyorg, e.org[2] = p->zorg + p->dzorg;
            e.ext[0] = p->xext + p->dxext, e.ext[1] = p->yext + p->dyext, e.ext[2] = p->zext + p->dzext;
            e.nudoOrg[0] = p->xorg, e.nudoOrg[1] = p->yorg, e.nudoOrg[2] = p->zorg;
            e.nudoExt[0] = p->xext, e.nudoExt[1] = p->yext, e.nudoExt[2] = p->zext;
            e.cosGiro = p->cos, e.senGiro = p->sen;
            e.pesoLineal = p->Area * p->PE;
            e.pesoOrg = p->peso_origen, e.pesoExt = p->peso_extremo;
            if (p->modulo_balasto_base > 0.) {   // its springs are the support's, not the column's
                e.estifPropia.assign(78, 0.0);
                frpilar_estif(p, e.estifPropia.data(), 0);
            }
            if (d.datosCargas != NULL) e.cargas.assign(d.datosCargas, d.datosCargas + d.num_cargas);
        }
        if (e.tipo == FR_TRIANG6 && d.registro != NULL) {
            const triang6_t *t = (const triang6_t *)d.registro;
            gal_nudos_tri_t nudos;
            for (int k = 0; k < 6; k++)
                nudos.p[3 * k] = t->nudo[k].x, nudos.p[3 * k + 1] = t->nudo[k].y, nudos.p[3 * k + 2] = t->nudo[k].z;
            e.nudos = nudos;
            e.totalizado = t->esfuerzo_totalizado;
            e.tri = *t;
            e.cota = t->cota, e.xRef = t->x_ref, e.yRef = t->y_ref;
        }
        if (e.tipo == FR_BARRA3D && d.registro != NULL) {
            const frbarr3d_t *b = (const frbarr3d_t *)d.registro;
            e.nudoOrg[0] = b->xorg, e.nudoOrg[1] = b->yorg, e.nudoOrg[2] = b->zorg;
            e.nudoExt[0] = b->xext, e.nudoExt[1] = b->yext, e.nudoExt[2] = b->zext;
            e.org[0] = b->xorg + b->dxorg, e.org[1] = b->yorg + b->dyorg, e.org[2] = b->zorg + b->dzorg;
            e.ext[0] = b->xext + b->dxext, e.ext[1] = b->yext + b->dyext, e.ext[2] = b->zext + b->dzext;
            gal_ejes_barra3d_t x{};
            for (int k = 0; k < 3; k++) x.ejes[k] = b->u[k], x.ejes[3 + k] = b->v[k], x.ejes[6 + k] = b->w[k];
            e.longitud = b->L_global;
            e.EI = b->E * b->factRigidez * 0.5 * (b->Iz_org + b->Iz_ext);
            x.EIy = b->E * b->factRigidez * 0.5 * (b->Iy_org + b->Iy_ext);
            e.GAv = frbarr3d_G(b) * b->factRigidez * 0.5 * (b->Avy_org + b->Avy_ext);
            x.GAvz = frbarr3d_G(b) * b->factRigidez * 0.5 * (b->Avz_org + b->Avz_ext);
            e.barra3d = x;
            if (d.datosCargas != NULL) e.cargas.assign(d.datosCargas, d.datosCargas + d.num_cargas);
        }
        if (e.tipo == FR_BAHORZINC && d.registro != NULL) {
            const bahorzinc_t *b = (const bahorzinc_t *)d.registro;
            e.nudoOrg[0] = b->xorg, e.nudoOrg[1] = b->yorg, e.nudoOrg[2] = b->zorg;
            e.nudoExt[0] = b->xext, e.nudoExt[1] = b->yext, e.nudoExt[2] = b->zext;
            e.org[0] = b->xorg + b->dxorg, e.org[1] = b->yorg + b->dyorg, e.org[2] = b->zorg + b->dzorg;
            e.ext[0] = b->xext + b->dxext, e.ext[1] = b->yext + b->dyext, e.ext[2] = b->zext + b->dzext;
            e.cosGiro = b->cos, e.senGiro = b->sen, e.longitud = b->longitud;
            frbah_rigideces(b, &e.EI, &e.GAv);
            e.balasto = b->modulo_balasto;
            e.barra = *b;
            e.barra->seccion = NULL;
            if (d.datosCargas != NULL) e.cargas.assign(d.datosCargas, d.datosCargas + d.num_cargas);
        }
        for (double x : e.estif)
            if (!std::isfinite(x)) bien = FALSO;
        for (double x : e.eload)
            if (!std::isfinite(x)) bien = FALSO;
        for (size_t k = 0; masas && k < ne; k++)
            if (!std::isfinite(emasa[k])) bien = FALSO;
        if (!bien)
            *error = cad_formato_texto("Elemento %u (%s): valores no finitos en su rigidez, sus cargas o sus masas", ie,
                         nombre_tipo(e.tipo));
    }
    r->leidos = buf.posicion_lect;
    fr_libera_datos_elem(v, &d);
}

// The length of record ie from its frame alone: the location vector, the
// kind's record and its loads decoded without their matrices (no stiffness,
// load rows or masses worked), so that the records of a block are found
// before they are decoded on the threads.
int32_t largo_registro(const lectura_t &l, const unsigned char *bytes, int32_t quedan, uint32_t ie)
{
    fr_buffer_t buf;
    fr_buffer_inicia(&buf);
    buf.buf_lect = const_cast<unsigned char *>(bytes);
    buf.tam_buf_lect = buf.bytes_leidos = quedan;
    buf.posicion_lect = 0;
    fr_opciones_lectura_t op{};
    op.version = l.s->front.version;
    op.numVarFront = l.numVar;
    op.numhip = l.s->F;
    op.masas = l.masas;
    op.rotacion_coplanar = CIERTO;
    op.solo_marco = CIERTO;   // the threads' decoding works the figures and checks them
    datos_elem_t d{};
    fr_inicia_datos_elem(&d);
    // a failed check does not end the step here: the record's decoding
    // meets it again and ends the step in the records' order
    fr_retiene_fin(CIERTO);
    fr_pon_elemento_actual(ie);
    vars_locel_t *v = fr_lee_elemento(&buf, &op, &d);
    fr_pon_elemento_actual(-1);
    fr_libera_datos_elem(v, &d);
    fr_fin_t fin;
    const BOOL fallo = fr_fin_retenido(&fin);
    fr_retiene_fin(FALSO);
    return fallo ? -1 : buf.posicion_lect;
}

// f(k, t) for every k below n on up to hilos threads (t the thread's
// index, below hilos), which take the indices in blocks of BLOQUE in turn.
template <class Fn> void en_hilos(int hilos, size_t n, size_t BLOQUE, Fn f)
{
    const size_t usados = std::min<size_t>((size_t)std::max(1, hilos), (n + BLOQUE - 1) / BLOQUE);
    std::atomic<size_t> siguiente{0};
    auto trabaja = [&](size_t t) {
        for (size_t i; (i = siguiente.fetch_add(BLOQUE)) < n;)
            for (size_t k = i; k < std::min(i + BLOQUE, n); k++) f(k, t);
    };
    std::vector<std::thread> otros;
    for (size_t t = 1; t < usados; t++) try {
            otros.emplace_back(trabaja, t);
        } catch (const std::system_error &) {
            break;   // fewer threads: the ones started take the rest
        }
    trabaja(0);
    for (std::thread &t : otros) t.join();
}

// A window of records read, in the file's order: the reader lets them go
// after it.
typedef std::function<BOOL(std::vector<gal_elemento_t> *, std::string *)> tanda_lectura_t;

// numElem records of the element file `ruta` from byte *desde on, into
// *destino (ELEMENTO.DAT: use records kept in *usos, the caller's; in a
// sub-structure's file, usos NULL, a use record is refused).  guardaMasas
// FALSO: the mass matrices are decoded and checked as ever but not kept
// (the elements read again after the factorisation, their masses gathered).
// On hilos threads (one while the records are listed): the records lying
// whole in the block in memory are found by their frames (or by conocidos,
// each record's first byte and the last one's end as an earlier reading
// gave them), decoded on the threads, and kept in their order, so the
// records, the gathered masses and the first error met are those of one
// thread.  sitios, when given, receives each record's first byte and the
// last one's end.  A check failed in strict mode ends the step when its
// record's turn comes (or, given finRetenido, is handed back there with
// FALSO: the caller reads on another thread).  With tanda, *destino holds
// a window of records at a time: each window, once kept, is handed to it
// and let go (it ends the reading by answering FALSO with *error set).
BOOL lee_elementos_de(gal_solucion_t *s, const char *ruta, const char *nombre, int64_t *desde, uint32_t numElem,
                      uint32_t numVar, std::vector<gal_elemento_t> *destino, std::vector<gal_uso_t> *usos,
                      std::string *error, int hilos, BOOL guardaMasas = CIERTO,
                      const std::vector<int64_t> *conocidos = NULL, std::vector<int64_t> *sitios = NULL,
                      int64_t tamBloque = GAL_TAM_BLOQUE_LECTURA, fr_fin_t *finRetenido = NULL,
                      const tanda_lectura_t *tanda = NULL)
{
    const front_t &fr = s->front;
    FILE *f = abre(ruta, "rb");
    if (f == NULL) {
        *error = cad_formato_texto("No se puede abrir %s", nombre);
        return FALSO;
    }
    const int64_t total = tam_fichero(f);
    // the file read in large blocks, each record decoded in place: the
    // decoder sees at most a record's bound past its first byte, as when
    // each record was read on its own
    const int64_t VENTANA = FR_TAM_REGISTRO_MAX + 16;
    std::vector<unsigned char> bloque((size_t)std::max<int64_t>(tamBloque, 2 * VENTANA));
    int64_t base = *desde, validos = 0;   // the block holds bytes base .. base + validos - 1
    int64_t pos = *desde;
    // the records decoded on the threads at once: enough for the threads
    // to share, few enough that their copies held until kept stay small.
    // A window of a thousand records was worked in a few milliseconds, so
    // that the threads' start and join, the hand-over to the result
    // writer and its threads' own start once a window took a good share
    // of the reading and of the result files (about 0.1 s and 0.15 s of a
    // 155,800-element building); every record is decoded and kept as ever,
    // so the files are the same for any window
    const size_t VENTANA_REGISTROS = s->ventanaRegistros > 0 ? s->ventanaRegistros : GAL_VENTANA_REGISTROS;
    BOOL bien = CIERTO;
    const BOOL masas = fr.NumVarDinam > 0;
    const lectura_t l{s, nombre, numVar, usos != NULL, masas, guardaMasas, destino == &s->elementos};
    // a use record's location vector may pass an element's bound
    const size_t maxNevab = std::max<size_t>(GAL_MAX_NEVAB, fr.MaxNevab);
    // the work arrays are sized for GAL_MAX_NEVAB and grow to a larger
    // element when one comes, within the memory: MaxNevab is only the
    // file's word, and 65535 would ask 17 GB before any element is read
    size_t cabe = GAL_MAX_NEVAB;
    if (s_listado_elementos != NULL) hilos = 1;
    hilos = std::max(1, hilos);
    std::vector<trabajo_lectura_t> trabajos((size_t)hilos);
    if (conocidos != NULL && (conocidos->size() != (size_t)numElem + 1 || (*conocidos)[0] != *desde)) conocidos = NULL;
    if (sitios != NULL) sitios->clear();
    // the records' array made once for the count the file gives (bounded
    // by what its bytes can hold): grown by doubling, a building's
    // elements left up to half of it unused through the factorisation
    if (tanda == NULL && numElem <= total / 16) destino->reserve(destino->size() + numElem);
    // with tanda, the records kept so far handed to it and let go
    auto entrega = [&]() {
        if (tanda == NULL || destino->empty() || !bien) return;
        bien = (*tanda)(destino, error);
        destino->clear();
    };

    // the block holds the record at pos and its quedan visible bytes
    auto cubre = [&](int64_t quedan, std::string *motivo) {
        if (pos >= base && pos + quedan <= base + validos) return CIERTO;
        // what is left of the block moves to its start, the rest is read after it
        const int64_t guardados = pos >= base && pos < base + validos ? base + validos - pos : 0;
        if (guardados > 0) memmove(bloque.data(), bloque.data() + (pos - base), (size_t)guardados);
        const int64_t leer = std::min<int64_t>(total - pos - guardados, (int64_t)bloque.size() - guardados);
        if (guardados == 0) fseek(f, (long)pos, SEEK_SET);
        if (fread(bloque.data() + guardados, 1, (size_t)leer, f) != (size_t)leer) {
            *motivo = cad_formato_texto("No se puede leer %s", nombre);
            return FALSO;
        }
        base = pos, validos = guardados + leer;
        return CIERTO;
    };
    // the checks of record ie at pos before it is decoded: its nevab bound
    // first, the arrays are sized for the element
    auto comprueba = [&](uint32_t ie, int64_t quedan, uint16_t *nevab, std::string *motivo) {
        const unsigned char *p = bloque.data() + (pos - base);
        *nevab = quedan >= 2 ? (uint16_t)(p[0] | p[1] << 8) : 0;
        if (*nevab == 0 || *nevab > maxNevab) {
            *motivo = cad_formato_texto("%s, elemento %u: %u variables (de 1 a %zu)", nombre, ie, (unsigned)*nevab, maxNevab);
            return FALSO;
        }
        if ((size_t)2 + 4u * *nevab > (size_t)quedan) {   // its location numbers alone
            *motivo = cad_formato_texto("%s, elemento %u: sus %u variables no caben en el registro (%d bytes)", nombre, ie,
                                        (unsigned)*nevab, (int)quedan);
            return FALSO;
        }
        if (*nevab > cabe) {
            const uint64_t m = *nevab, bytes = 8 * (m * (m + 1) / 2 * (masas ? 2 : 1) + (uint64_t)s->F * m) +
                                               m * sizeof(fr_desc_gdl_t);
            if (bytes > s_memoria_lectura) {
                *motivo = cad_formato_texto("%s, elemento %u: sus %u variables necesitan %.1f MB y hay %.1f MB disponibles",
                                            nombre, ie, (unsigned)*nevab, bytes / 1048576.0,
                                            s_memoria_lectura / 1048576.0);
                return FALSO;
            }
            cabe = *nevab;
        }
        return CIERTO;
    };
    // a decoded record kept in the file's order
    auto guarda = [&](registro_leido_t &r) {
        if (r.fin.hay) {
            if (finRetenido == NULL) fr_termina(&r.fin);
            *finRetenido = r.fin;
            *error = "Fallo de comprobacion en " + std::string(nombre);
            return FALSO;
        }
        if (!r.bien) {
            *error = r.error;
            return FALSO;
        }
        if (r.esUso) usos->push_back(r.uso);   // a copy of this thread's: the uses outlive the records
        if (!r.masa.empty()) {
            r.e.masa1 = s->masasElementos.size() + 1;
            s->masasElementos.insert(s->masasElementos.end(), r.masa.begin(), r.masa.end());
        }
        // a window handed on (tanda) is let go before the next few are
        // read: its records need not be this thread's own
        if (hilos > 1 && tanda == NULL) destino->push_back(copia_en_este_hilo(r.e));
        else destino->push_back(std::move(r.e));
        return CIERTO;
    };
    auto termina = [&](uint32_t ie) {
        return cad_formato_texto("%s termina antes del elemento %u (%u elementos)", nombre, ie, numElem);
    };

    if (hilos == 1) {
        for (uint32_t ie = 0; ie < numElem && bien; ie++) {
            if (pos >= total) {
                *error = termina(ie);
                bien = FALSO;
                break;
            }
            const int64_t quedan = std::min<int64_t>(total - pos, VENTANA);
            uint16_t nevab = 0;
            if (!cubre(quedan, error) || !comprueba(ie, quedan, &nevab, error)) {
                bien = FALSO;
                break;
            }
            registro_leido_t r;
            decodifica_registro(l, &trabajos[0], bloque.data() + (pos - base), (int32_t)quedan, ie, nevab, &r);
            if (sitios != NULL) sitios->push_back(pos);
            pos += r.leidos;
            bien = guarda(r);
            if (destino->size() >= VENTANA_REGISTROS) entrega();
        }
    } else {
        struct sitio_t {
            uint32_t ie;
            int64_t pos;
            int32_t quedan, largo;
            uint16_t nevab;
        };
        std::vector<sitio_t> enBloque;
        std::vector<registro_leido_t> leidos;
        uint32_t ie = 0;
        while (ie < numElem && bien) {
            // the records lying whole in the block, found one after the
            // other; a record refused before decoding ends the run once
            // those before it are kept
            enBloque.clear();
            std::string pendiente;
            while (ie < numElem && enBloque.size() < VENTANA_REGISTROS) {
                if (pos >= total) {
                    pendiente = termina(ie);
                    break;
                }
                const int64_t quedan = std::min<int64_t>(total - pos, VENTANA);
                if (pos < base || pos + quedan > base + validos) {
                    if (!enBloque.empty()) break;   // these decoded before the block moves on
                    if (!cubre(quedan, &pendiente)) break;
                }
                uint16_t nevab = 0;
                if (!comprueba(ie, quedan, &nevab, &pendiente)) break;
                const int64_t conocido = conocidos != NULL ? (*conocidos)[ie + 1] - pos : 0;
                const int32_t largo = conocidos == NULL ? largo_registro(l, bloque.data() + (pos - base), (int32_t)quedan, ie)
                                      : conocido > 0 && conocido <= quedan ? (int32_t)conocido
                                                                           : -1;
                enBloque.push_back({ie, pos, (int32_t)quedan, largo, nevab});
                if (sitios != NULL) sitios->push_back(pos);
                ie++;
                if (largo <= 0) break;   // its decoding says why
                pos += largo;
            }
            leidos.clear();
            leidos.resize(enBloque.size());
            en_hilos(hilos, enBloque.size(), 64, [&](size_t k, size_t t) {
                const sitio_t &w = enBloque[k];
                decodifica_registro(l, &trabajos[t], bloque.data() + (w.pos - base), w.quedan, w.ie, w.nevab, &leidos[k]);
            });
            for (size_t k = 0; k < enBloque.size() && bien; k++) {
                bien = guarda(leidos[k]);
                if (bien && leidos[k].leidos != enBloque[k].largo) {
                    // as found by its frame it is unreadable; where an earlier reading gave it, the file changed
                    *error = conocidos != NULL ? cad_formato_texto("%s ha cambiado durante el calculo", nombre)
                                               : cad_formato_texto("Elemento %u: registro ilegible", enBloque[k].ie);
                    bien = FALSO;
                }
            }
            if (bien && !pendiente.empty()) {
                *error = pendiente;
                bien = FALSO;
            }
            entrega();
        }
    }
    entrega();
    if (bien && sitios != NULL) sitios->push_back(pos);
    *desde = pos;
    fclose(f);
    return bien;
}

BOOL lee_elementos(gal_solucion_t *s, std::string *error, fr_fin_t *finRetenido = NULL)
{
    int64_t desde = 0;
    return lee_elementos_de(s, ELEM_FICH_DAT, "ELEMENTO.DAT", &desde, s->front.NumElem, s->front.NumVar, &s->elementos,
                            &s->usos, error, s->hilos, CIERTO, NULL, &s->sitiosElementos, GAL_TAM_BLOQUE_LECTURA,
                            finRetenido);
}

// Each sub-structure's first record in ELEMENTO.SST and the end of the
// last (N + 1 values), found by the records' frames, the file read a block
// at a time; FALSO when a record does not pass the reader's first checks
// (the sub-structures are then read one after the other, which reports it).
BOOL sitios_subestructuras(const gal_solucion_t *s, std::vector<int64_t> *desdes)
{
    FILE *f = abre(ELEM_FICH_SST, "rb");
    if (f == NULL) return FALSO;
    const int64_t total = tam_fichero(f);
    const int64_t VENTANA = FR_TAM_REGISTRO_MAX + 16;
    std::vector<unsigned char> bloque((size_t)std::max<int64_t>(GAL_TAM_BLOQUE_LECTURA, 2 * VENTANA));
    int64_t base = 0, validos = 0;   // the block holds bytes base .. base + validos - 1
    BOOL bien = total > 0;
    const size_t maxNevab = std::max<size_t>(GAL_MAX_NEVAB, s->front.MaxNevab);
    int64_t pos = 0;
    desdes->assign(1, 0);
    for (size_t k = 0; bien && k < s->subestructuras.size(); k++) {
        const gal_subestructura_t &b = s->subestructuras[k];
        const lectura_t l{s, "ELEMENTO.SST", b.numVar, FALSO, s->front.NumVarDinam > 0, FALSO, FALSO};
        for (uint32_t ie = 0; bien && ie < b.numElem; ie++) {
            const int64_t quedan = std::min<int64_t>(total - pos, VENTANA);
            if (quedan <= 0) {
                bien = FALSO;
                break;
            }
            if (pos + quedan > base + validos) {   // what is left moves to the block's start
                const int64_t guardados = pos < base + validos ? base + validos - pos : 0;
                if (guardados > 0) memmove(bloque.data(), bloque.data() + (pos - base), (size_t)guardados);
                const int64_t leer = std::min<int64_t>(total - pos - guardados, (int64_t)bloque.size() - guardados);
                bien = fseeko(f, (off_t)(pos + guardados), SEEK_SET) == 0 &&
                       fread(bloque.data() + guardados, 1, (size_t)leer, f) == (size_t)leer;
                base = pos, validos = guardados + leer;
                if (!bien) break;
            }
            const unsigned char *p = bloque.data() + (pos - base);
            const uint16_t nevab = quedan >= 2 ? (uint16_t)(p[0] | p[1] << 8) : 0;
            bien = nevab > 0 && nevab <= std::min<size_t>(maxNevab, GAL_MAX_NEVAB) && (int64_t)2 + 4 * nevab <= quedan;
            const int32_t largo = bien ? largo_registro(l, p, (int32_t)quedan, ie) : 0;
            bien = bien && largo > 0;
            pos += largo;
        }
        desdes->push_back(pos);
    }
    fclose(f);
    return bien;
}

// The sub-structures' own elements of ELEMENTO.SST, sub-structure k from
// byte desdes[k] on to desdes[k + 1], on the run's threads a sub-structure
// each, as many at once as threads (their records kept as this thread's
// copies before the next ones are read): each read as on its own, the
// first failure in their order reported.
BOOL lee_subestructuras_en_hilos(gal_solucion_t *s, const std::vector<int64_t> &desdes, BOOL guardaMasas,
                                 std::string *error, fr_fin_t *finRetenido = NULL)
{
    const size_t N = s->subestructuras.size(), H = (size_t)std::max(1, s->hilos);
    std::vector<std::string> errores(H);
    std::vector<char> bien(H, 1);
    std::vector<std::vector<gal_elemento_t>> leidos(H);
    std::vector<fr_fin_t> fines(H);
    for (size_t k0 = 0; k0 < N; k0 += H) {
        const size_t n = std::min(H, N - k0);
        en_hilos((int)n, n, 1, [&](size_t i, size_t) {
            const size_t k = k0 + i;
            gal_subestructura_t &b = s->subestructuras[k];
            char nombre[64];
            snprintf(nombre, sizeof nombre, "ELEMENTO.SST (subestructura %u)", (unsigned)k + 1u);
            int64_t d = desdes[k];
            leidos[i].clear();
            fines[i] = fr_fin_t{};
            // a block as large as its records: the threads' heaps keep what they freed last
            bien[i] = lee_elementos_de(s, ELEM_FICH_SST, nombre, &d, b.numElem, b.numVar, &leidos[i], NULL, &errores[i],
                                       1, guardaMasas, NULL, NULL, desdes[k + 1] - desdes[k], &fines[i]);
            if (bien[i] && (d != desdes[k + 1] || leidos[i].size() != b.numElem)) {
                errores[i] = cad_formato_texto("%s ha cambiado durante el calculo", nombre);
                bien[i] = 0;
            }
        });
        for (size_t i = 0; i < n; i++) {
            if (fines[i].hay && finRetenido == NULL) fr_termina(&fines[i]);   // the others are done
            if (fines[i].hay) {
                *finRetenido = fines[i];
                *error = errores[i];
                return FALSO;
            }
            if (!bien[i]) {
                *error = errores[i];
                return FALSO;
            }
            gal_subestructura_t &b = s->subestructuras[k0 + i];
            b.elementos.reserve(leidos[i].size());
            for (const gal_elemento_t &e : leidos[i]) b.elementos.push_back(copia_en_este_hilo(e));
            std::vector<gal_elemento_t>().swap(leidos[i]);
        }
    }
    return CIERTO;
}

// The element records, the building's and the sub-structures' own, are let
// go once the system is assembled and read again once the factor is freed:
// the factorisation needs none of them, and held beside it they were the
// larger half of the run's peak.  Their many small blocks are handed back
// to the system as well (a freed block inside the heap stays the
// process's until trimmed).
void suelta_elementos(gal_solucion_t *s)
{
    std::vector<gal_elemento_t>().swap(s->elementos);
    for (gal_subestructura_t &b : s->subestructuras) std::vector<gal_elemento_t>().swap(b.elementos);
    malloc_trim(0);
}

// The same, the records let go on a thread of their own while the run goes
// on to the analysis (a building's million small blocks took a tenth of a
// second on the run's own thread, its cores idle); espera, before the
// factor grows, has them all back to the system.  One thread or none to
// start: let go here.
struct suelta_aparte_t {
    std::vector<gal_elemento_t> elementos;
    std::vector<std::vector<gal_elemento_t>> propios;   // the sub-structures'
    std::thread hilo;
    void espera()
    {
        if (hilo.joinable()) hilo.join();
    }
    ~suelta_aparte_t() { espera(); }
};

void suelta_elementos_aparte(gal_solucion_t *s, suelta_aparte_t *a)
{
    if (s->hilos > 1) {
        a->elementos.swap(s->elementos);
        for (gal_subestructura_t &b : s->subestructuras) {
            a->propios.emplace_back();
            a->propios.back().swap(b.elementos);
        }
        try {
            a->hilo = std::thread([a]() {
                std::vector<gal_elemento_t>().swap(a->elementos);
                std::vector<std::vector<gal_elemento_t>>().swap(a->propios);
                malloc_trim(0);
            });
            return;
        } catch (const std::system_error &) {
            // no thread: let go below
        }
        std::vector<gal_elemento_t>().swap(a->elementos);
        std::vector<std::vector<gal_elemento_t>>().swap(a->propios);
    }
    suelta_elementos(s);
}

// ELEMENTO.SST's sub-structures read again as the first time (their
// records not listed twice, their masses not kept: the sub-structures are
// condensed already), every element record let go first.
BOOL relee_subestructuras(gal_solucion_t *s, std::string *error)
{
    suelta_elementos(s);
    FILE *const listado = s_listado_elementos;
    s_listado_elementos = NULL;
    // each from where the first reading found it, on the threads
    std::vector<int64_t> desdes;
    for (const gal_subestructura_t &b : s->subestructuras) desdes.push_back(b.desde);
    desdes.push_back(s->finSst);
    const BOOL bien = lee_subestructuras_en_hilos(s, desdes, FALSO, error);
    s_listado_elementos = listado;
    return bien;
}

// The element files read again as the first time: ELEMENTO.SST's
// sub-structures, then ELEMENTO.DAT (gal_relee_elementos); FALSO with the
// reason when a file no longer gives the elements the system was
// assembled from.
BOOL relee_elementos(gal_solucion_t *s, std::string *error)
{
    return relee_subestructuras(s, error) && gal_relee_elementos(s, gal_tanda_t(), error);
}

// The sub-structures' condensed arrays (X, Y, Kc, Fc, Mc) wait in an
// unnamed temporary file while the system is factorised and solved: the
// assembly has taken what it needs of them, the recovery and the uses'
// elements made again need them back after the factor.  At a building's
// size X alone is tens of MB beside the factor.  Where no temporary file
// can be written they stay in memory.
struct apartado_sst_t {
    FILE *f = NULL;
    std::vector<size_t> cuantos;   // each array's doubles, in the order written
    ~apartado_sst_t()
    {
        if (f != NULL) fclose(f);
    }
};

std::vector<std::vector<double> *> arrays_sst(gal_solucion_t *s)
{
    std::vector<std::vector<double> *> a;
    for (gal_subestructura_t &b : s->subestructuras)
        for (std::vector<double> *v : {&b.X, &b.Y, &b.Kc, &b.Fc, &b.Mc}) a.push_back(v);
    return a;
}

void aparta_sst(gal_solucion_t *s, apartado_sst_t *r)
{
    if (s->subestructuras.empty()) return;
    if ((r->f = gal_temporal()) == NULL) {
        gal_aviso_temporal(s);
        return;
    }
    const std::vector<std::vector<double> *> a = arrays_sst(s);
    BOOL bien = CIERTO;
    for (const std::vector<double> *v : a) {
        r->cuantos.push_back(v->size());
        bien = bien && (v->empty() || fwrite(v->data(), sizeof(double), v->size(), r->f) == v->size());
    }
    if (!bien || fflush(r->f) != 0) {   // kept in memory
        gal_aviso_temporal(s);
        fclose(r->f);
        r->f = NULL;
        r->cuantos.clear();
        return;
    }
    for (std::vector<double> *v : a) std::vector<double>().swap(*v);
    malloc_trim(0);
}

BOOL recobra_sst(gal_solucion_t *s, apartado_sst_t *r, std::string *error)
{
    if (r->f == NULL) return CIERTO;
    const std::vector<std::vector<double> *> a = arrays_sst(s);
    BOOL bien = a.size() == r->cuantos.size() && fseek(r->f, 0, SEEK_SET) == 0;
    for (size_t i = 0; bien && i < a.size(); i++) {
        a[i]->resize(r->cuantos[i]);
        bien = a[i]->empty() || fread(a[i]->data(), sizeof(double), a[i]->size(), r->f) == a[i]->size();
    }
    fclose(r->f);
    r->f = NULL;
    if (!bien) *error = "No se pueden leer de nuevo las matrices condensadas de las subestructuras";
    return bien;
}

}   // namespace

BOOL gal_relee_elementos(gal_solucion_t *s, const gal_tanda_t &tanda, std::string *error, fr_fin_t *finRetenido)
{
    std::vector<gal_elemento_t>().swap(s->elementos);
    FILE *const listado = s_listado_elementos;
    s_listado_elementos = NULL;
    std::vector<gal_uso_t> usos;
    size_t hechos = 0;      // uses made again
    uint32_t vistos = 0;    // records handed on before the window at hand
    // each use read again as first read, its element made again from its
    // condensed sub-structure without its mass
    auto rehace = [&](std::vector<gal_elemento_t> *v, uint32_t base) -> BOOL {
        for (; hechos < usos.size(); hechos++) {
            if (hechos >= s->usos.size()) return FALSO;
            const gal_uso_t &u = s->usos[hechos];
            if (usos[hechos].ielem != u.ielem || usos[hechos].locel != u.locel || u.ielem < base ||
                u.ielem - base >= v->size())
                return FALSO;
            gal_elemento_t *e = &(*v)[u.ielem - base];
            gal_sst_elemento_uso(&s->subestructuras[u.sst], &u, s->F, e);
            std::vector<double>().swap(e->emasa);
        }
        return CIERTO;
    };
    const tanda_lectura_t interna = [&](std::vector<gal_elemento_t> *v, std::string *motivo) -> BOOL {
        if (!rehace(v, vistos)) {
            *motivo = "ELEMENTO.DAT ha cambiado durante el calculo";
            return FALSO;
        }
        vistos += (uint32_t)v->size();
        return tanda(*v, motivo);
    };
    // each record from where the first reading found it, on the threads
    int64_t desde = 0;
    BOOL bien = lee_elementos_de(s, ELEM_FICH_DAT, "ELEMENTO.DAT", &desde, s->front.NumElem, s->front.NumVar,
                                 &s->elementos, &usos, error, s->hilos, FALSO, &s->sitiosElementos, NULL,
                                 GAL_TAM_BLOQUE_LECTURA, finRetenido, tanda ? &interna : NULL);
    s_listado_elementos = listado;
    std::vector<int64_t>().swap(s->sitiosElementos);   // read again once only
    if (!bien) return FALSO;
    const uint32_t leidos = tanda ? vistos : (uint32_t)s->elementos.size();
    if (leidos != s->front.NumElem || usos.size() != s->usos.size() || (!tanda && !rehace(&s->elementos, 0)) ||
        hechos != usos.size()) {
        *error = "ELEMENTO.DAT ha cambiado durante el calculo";
        return FALSO;
    }
    return CIERTO;
}

BOOL gal_relee_subestructuras(gal_solucion_t *s, const std::vector<size_t> &ks, std::string *error)
{
    FILE *const listado = s_listado_elementos;
    s_listado_elementos = NULL;
    std::vector<std::string> errores(ks.size());
    std::vector<char> bien(ks.size(), 1);
    en_hilos((int)std::min<size_t>(ks.size(), (size_t)std::max(1, s->hilos)), ks.size(), 1, [&](size_t i, size_t) {
        const size_t k = ks[i];
        gal_subestructura_t &b = s->subestructuras[k];
        const int64_t hasta = k + 1 < s->subestructuras.size() ? s->subestructuras[k + 1].desde : s->finSst;
        char nombre[64];
        snprintf(nombre, sizeof nombre, "ELEMENTO.SST (subestructura %u)", (unsigned)k + 1u);
        int64_t d = b.desde;
        std::vector<gal_elemento_t>().swap(b.elementos);
        fr_fin_t fin;
        bien[i] = lee_elementos_de(s, ELEM_FICH_SST, nombre, &d, b.numElem, b.numVar, &b.elementos, NULL, &errores[i], 1,
                                   FALSO, NULL, NULL, std::max<int64_t>(1, hasta - b.desde), &fin);
        if (!bien[i] || fin.hay || d != hasta || b.elementos.size() != b.numElem || !gal_sst_releidos_iguales(&b)) {
            errores[i] = cad_formato_texto("%s ha cambiado durante el calculo", nombre);
            bien[i] = 0;
        }
    });
    s_listado_elementos = listado;
    for (size_t i = 0; i < ks.size(); i++)
        if (!bien[i]) {
            *error = errores[i];
            return FALSO;
        }
    return CIERTO;
}

namespace {

// The sub-structures, in three steps: their records of PARAMETR.SST
// (lee_param_subestructuras), their elements of ELEMENTO.SST (one after the
// other, in that order), their fixed DOFs, each condensed and the layout of
// their blocks in DSS and EHP (lee_y_condensa_subestructuras), and each use
// made an element (usa_subestructuras).
// PARAMETR.SST's records into s->subestructuras, their counts checked.
BOOL lee_param_subestructuras(gal_solucion_t *s, std::string *error)
{
    const front_t &fr = s->front;
    const uint16_t N = fr.NumSubEstructuras;
    FILE *f = abre(FR_FICH_PARAMETR_SST, "rb");
    if (f == NULL) {
        *error = "No se puede abrir PARAMETR.SST";
        return FALSO;
    }
    const int64_t tam = tam_fichero(f);
    fclose(f);
    if (tam < (int64_t)N * FR_TAM_REGISTRO_SST) {
        *error = cad_formato_texto("PARAMETR.SST tiene %lld bytes: no caben los %u registros de %d bytes", (long long)tam, (unsigned)N,
                     FR_TAM_REGISTRO_SST);
        return FALSO;
    }
    s->subestructuras.assign(N, gal_subestructura_t{});
    fr_abre_param_sst(CIERTO);
    for (uint16_t k = 0; k < N; k++) {
        front_t r{};
        fr_lee_front_sst(k, &r);
        gal_subestructura_t &b = s->subestructuras[k];
        b.numVar = r.NumVar, b.numExt = r.NumVarExternas, b.numElem = r.NumElem, b.numEsf = r.NumEsfuerzos;
        b.numUsos = r.numUsos, b.numFijos = r.NumGdlFijos;
        BOOL bien = CIERTO;
        if (r.NumHip != s->F || b.numExt == 0 || b.numExt > b.numVar || b.numUsos == 0) {
            *error = cad_formato_texto("PARAMETR.SST, subestructura %u: %u hipotesis (el modelo %u), %u grados externos de %u, %u "
                         "usos",
                         k + 1u, (unsigned)r.NumHip, (unsigned)s->F, b.numExt, b.numVar, (unsigned)b.numUsos);
            bien = FALSO;
        } else if ((uint64_t)b.numVar > (uint64_t)b.numElem * std::max<uint64_t>(GAL_MAX_NEVAB, fr.MaxNevab)) {
            // a DOF no element touches would be a mechanism: more than the
            // elements can touch is a damaged record
            *error = cad_formato_texto("PARAMETR.SST, subestructura %u: %u grados para %u elementos", k + 1u, b.numVar, b.numElem);
            bien = FALSO;
        } else if (r.NumVarLigadas > 0) {
            *error = cad_formato_texto("Subestructura %u: grados relacionados dentro de una subestructura: no disponible en este "
                         "calculo",
                         k + 1u);
            bien = FALSO;
        }
        if (!bien) {
            fr_cierra_param_sst();
            return FALSO;
        }
    }
    fr_cierra_param_sst();
    return CIERTO;
}

// The sub-structures' own elements of ELEMENTO.SST read, their fixed DOFs
// and each one condensed; *numEsf the values a hypothesis of EHP then
// holds.  Nothing of the building's elements is touched, so that this may
// run beside their reading.  finRetenido, when given: a failed check in
// strict mode handed back in it with FALSO (else the step ends at once).
BOOL lee_y_condensa_subestructuras(gal_solucion_t *s, std::string *error, uint64_t *numEsf,
                                   fr_fin_t *finRetenido)
{
    const front_t &fr = s->front;
    const uint16_t N = fr.NumSubEstructuras;
    std::vector<uint32_t> fijos;
    std::vector<double> valores;
    // the sub-structures on the run's threads once their first records are
    // found, each read by the thread that condenses it (only those at work
    // are held whole); one after the other while the records are listed, or
    // when they are not found, every one read before any is condensed
    std::vector<int64_t> desdes;
    const BOOL enHilos = s->hilos > 1 && N > 1 && s_listado_elementos == NULL && sitios_subestructuras(s, &desdes);
    if (!enHilos) {
        int64_t desde = 0;
        desdes.assign(1, 0);
        for (uint16_t k = 0; k < N; k++) {
            gal_subestructura_t &b = s->subestructuras[k];
            char nombre[64];
            snprintf(nombre, sizeof nombre, "ELEMENTO.SST (subestructura %u)", k + 1u);
            if (!lee_elementos_de(s, ELEM_FICH_SST, nombre, &desde, b.numElem, b.numVar, &b.elementos, NULL, error, 1,
                                  CIERTO, NULL, NULL, GAL_TAM_BLOQUE_LECTURA, finRetenido))
                return FALSO;
            desdes.push_back(desde);
        }
    }
    s->finSst = desdes[N];
    uint64_t posEsf = fr.NumEsfuerzos, posDss = 0, numFijos = 0;
    for (uint16_t k = 0; k < N; k++) {
        gal_subestructura_t &b = s->subestructuras[k];
        b.desde = desdes[k];
        b.posEsf = posEsf;
        b.posDss = posDss;
        posEsf += (uint64_t)b.numEsf * b.numUsos;
        posDss += (uint64_t)b.numVar * b.numUsos * s->numHipTotal;
        numFijos += b.numFijos;
    }
    *numEsf = posEsf;
    // what needs no element: refused once every element is read (a record
    // that cannot be read is the first fault, as when they were read first)
    std::string previo;
    if (posEsf > (uint64_t)INT32_MAX)
        previo = cad_formato_texto("EHP: %llu valores por hipotesis no caben en las posiciones de 32 bits de sus lectores",
                                   (unsigned long long)posEsf);
    // the fixed DOFs: NODFIJOS.SST holds those of every sub-structure in order
    if (previo.empty() && numFijos > 0) {
        if (numFijos > 0xFFFF) {
            previo = "NODFIJOS.SST: mas de 65535 grados fijos";
        } else {
            uint32_t maxVar = 0;
            for (const gal_subestructura_t &b : s->subestructuras) maxVar = std::max(maxVar, b.numVar);
            std::vector<uint16_t> bloques;
            for (const gal_subestructura_t &b : s->subestructuras) bloques.push_back(b.numFijos);
            gal_lee_fijos("/usr/VELK/FRONT/NODFIJOS.SST", "/usr/VELK/FRONT/COACC.SST", (uint16_t)numFijos, s->F, maxVar,
                          &fijos, &valores, &previo, &bloques);
        }
    }
    if (!enHilos && !previo.empty()) {
        *error = previo;
        return FALSO;
    }
    size_t q = 0;
    std::string errorFijo;   // the first sub-structure with a fixed DOF refused: those before it condensed first
    uint16_t hasta = previo.empty() ? N : 0;
    for (uint16_t k = 0; k < hasta && errorFijo.empty(); k++) {
        gal_subestructura_t &b = s->subestructuras[k];
        b.interior.assign(b.numVar, -1);
        for (uint16_t i = 0; i < b.numFijos; i++, q++) {
            const uint32_t g = fijos[q];
            BOOL nulo = CIERTO;
            for (uint16_t h = 0; h < s->F; h++) nulo = nulo && valores[q * s->F + h] == 0.0;
            if (g > b.numVar || g <= b.numExt || !nulo) {
                errorFijo = cad_formato_texto("Subestructura %u: grado fijo %u %s: no disponible en este calculo", k + 1u, g,
                             g > b.numVar ? "fuera de la subestructura" : g <= b.numExt ? "externo" : "con valor impuesto");
                hasta = k;
                break;
            }
            b.interior[g - 1] = -2;
        }
    }
    if (!enHilos) {
        if (!gal_sst_condensa_todas(s, hasta, fr.NumVarDinam > 0, error)) return FALSO;
    } else {
        // each from its first record on, as on its own
        std::vector<fr_fin_t> fines(N);
        const gal_lee_sst_t lee = [&](size_t k, std::string *motivo) -> BOOL {
            gal_subestructura_t &b = s->subestructuras[k];
            char nombre[64];
            snprintf(nombre, sizeof nombre, "ELEMENTO.SST (subestructura %u)", (unsigned)k + 1u);
            int64_t d = desdes[k];
            if (!lee_elementos_de(s, ELEM_FICH_SST, nombre, &d, b.numElem, b.numVar, &b.elementos, NULL, motivo, 1, CIERTO,
                                  NULL, NULL, std::max<int64_t>(1, desdes[k + 1] - desdes[k]), &fines[k]))
                return FALSO;
            if (d != desdes[k + 1] || b.elementos.size() != b.numElem) {
                *motivo = cad_formato_texto("%s ha cambiado durante el calculo", nombre);
                return FALSO;
            }
            return CIERTO;
        };
        size_t malLeida = N;
        const BOOL bien = gal_sst_condensa_todas(s, hasta, fr.NumVarDinam > 0, error, lee, &malLeida);
        if (malLeida < N && fines[malLeida].hay) {
            if (finRetenido == NULL) fr_termina(&fines[malLeida]);
            *finRetenido = fines[malLeida];
            return FALSO;
        }
        if (malLeida < N) return FALSO;
        if (!previo.empty()) {
            *error = previo;
            return FALSO;
        }
        if (!bien) return FALSO;
    }
    if (!errorFijo.empty()) *error = errorFijo;
    return errorFijo.empty();
}

// Each use of a sub-structure in ELEMENTO.DAT checked and given its
// condensed element.
BOOL usa_subestructuras(gal_solucion_t *s, std::string *error)
{
    // each use once, on a location vector of its sub-structure's externals
    std::set<std::pair<uint16_t, uint16_t>> vistos;
    s->numVarInt = 0;
    for (gal_uso_t &u : s->usos) {
        const gal_subestructura_t &b = s->subestructuras[u.sst];
        if (u.locel.size() != b.numExt || u.uso >= b.numUsos || !vistos.insert({u.sst, u.uso}).second) {
            *error = cad_formato_texto("Elemento %u: uso %u de la subestructura %u con %zu grados (la subestructura %u externos, %u "
                         "usos; uno por uso)",
                         u.ielem, (unsigned)u.uso, u.sst + 1u, u.locel.size(), b.numExt, (unsigned)b.numUsos);
            return FALSO;
        }
        u.baseInt = s->numVarInt;
        s->numVarInt += b.numInt;
        gal_sst_elemento_uso(&b, &u, s->F, &s->elementos[u.ielem]);
    }
    return CIERTO;
}



// ---- the modal pass
// The floor parts: each kind-6 description names a part's ux, uy (gdl_x,
// gdl_y) and its rotation (the element's own DOF there).
struct parte_t {
    uint32_t g[3];                // ux, uy, thetaz
    double x, y, z;               // its point
    std::array<double, 9> m{};    // mass block, row-major
    BOOL conMasa = FALSO;
};

std::string nombra_parte(const parte_t &p)
{
    return cad_formato_texto("la parte de planta %u (cota %.2f, (%.2f, %.2f))", (p.g[0] - 1) / 3 + 1, p.z, p.x, p.y);
}

// The floor parts and their mass blocks from the element mass matrices
// (the terms on node freedoms dropped), with the terms between two parts
// counted and left out; gathered once the elements are read, so that their
// mass matrices need not be held through the factorisation.
struct masas_partes_t {
    std::vector<parte_t> partes;
    size_t cruzados = 0;
};

masas_partes_t masas_partes(const gal_solucion_t *s)
{
    masas_partes_t r;
    std::vector<parte_t> &partes = r.partes;
    std::map<uint32_t, std::pair<size_t, int>> deParte;   // DOF -> part, component
    for (const gal_elemento_t &e : s->elementos)
        for (uint16_t i = 0; i < e.nevab; i++) {
            const fr_desc_gdl_t &d = e.desc[i];
            if (d.tipo != 6 || d.gdl_x <= 0 || d.gdl_y <= 0 || deParte.count((uint32_t)e.locel[i])) continue;
            parte_t p;
            p.g[0] = (uint32_t)d.gdl_x, p.g[1] = (uint32_t)d.gdl_y, p.g[2] = (uint32_t)e.locel[i];
            p.x = d.x, p.y = d.y, p.z = d.z;
            BOOL vista = FALSO;
            for (int k = 0; k < 3; k++) vista = vista || deParte.count(p.g[k]);
            if (vista) continue;
            for (int k = 0; k < 3; k++) deParte[p.g[k]] = {partes.size(), k};
            partes.push_back(p);
        }
    size_t cruzados = 0;
    for (const gal_elemento_t &e : s->elementos) {
        const double *emasa = !e.emasa.empty()                              ? e.emasa.data()
                              : e.masa1 > 0 && e.masa1 <= s->masasElementos.size() ? &s->masasElementos[e.masa1 - 1]
                                                                                  : nullptr;
        if (emasa == nullptr) continue;
        for (uint16_t j = 0; j < e.nevab; j++)
            for (uint16_t i = 0; i <= j; i++) {
                const double m = emasa[(size_t)j * (j + 1) / 2 + i];
                if (m == 0.0) continue;
                const auto a = deParte.find((uint32_t)e.locel[i]), b = deParte.find((uint32_t)e.locel[j]);
                if (a == deParte.end() || b == deParte.end()) continue;   // a node freedom
                if (a->second.first != b->second.first) {
                    cruzados++;
                    continue;
                }
                parte_t &p = partes[a->second.first];
                const int r = a->second.second, q = b->second.second;
                p.m[(size_t)(3 * r + q)] += m;
                if (r != q) p.m[(size_t)(3 * q + r)] += m;
                p.conMasa = CIERTO;
            }
    }
    r.cruzados = cruzados;
    return r;
}

// The modes on the static factorisation from the floor parts' mass blocks,
// and their participation; FALSO with the fault named.
BOOL modos(gal_solucion_t *s, uint16_t numModos, const masas_partes_t &masas,
           const std::function<void(const double *, double *)> &resuelve, std::string *error)
{
    const std::vector<parte_t> &partes = masas.partes;
    if (masas.cruzados > 0)
        s->avisos.push_back(
            cad_formato_texto("%zu terminos de masa entre dos partes de planta no se consideran", masas.cruzados));
    modal_problema_t &pm = s->problemaModal;
    pm = modal_problema_t{};
    pm.n = (int)s->n;
    for (const parte_t &p : partes) {
        BOOL libres = CIERTO;
        for (int k = 0; k < 3; k++) libres = libres && s->libre[p.g[k] - 1] >= 0;
        if (!libres) continue;   // a part held by its supports: its mass goes to the ground
        if (!p.conMasa) {
            s->avisos.push_back("Sin masa: " + nombra_parte(p) + " no entra en el calculo modal");
            continue;
        }
        for (int k = 0; k < 3; k++) pm.gdl.push_back(s->libre[p.g[k] - 1]);
        pm.masa.push_back(p.m);
        s->partesDinamicas.push_back(p.g[0]);
    }
    auto parte_de = [&](int k) {
        for (const parte_t &p : partes)
            if (k >= 0 && (size_t)k < s->partesDinamicas.size() && p.g[0] == s->partesDinamicas[(size_t)k])
                return nombra_parte(p);
        return std::string("el modelo");
    };
    if (pm.masa.empty()) {
        *error = "Calculo modal: ninguna parte de planta libre tiene masa";
        return FALSO;
    }
    pm.resuelve = resuelve;
    const bool bien = modal_calcula(pm, numModos, &s->modos);
    pm.resuelve = nullptr;
    if (!bien) {
        const modal_resultado_t &r = s->modos;
        switch (r.fallo) {
        case MODAL_POCOS_MODOS:
            *error = cad_formato_texto("Calculo modal: solo %d modos de los %u pedidos", r.convergidos, (unsigned)numModos);
            break;
        case MODAL_MECANISMO: *error = "Mecanismo en el calculo modal: " + parte_de(r.parte) + " (" + r.mensaje + ")"; break;
        case MODAL_SIN_MASA: *error = "Masa no valida en " + parte_de(r.parte) + " (" + r.mensaje + ")"; break;
        case MODAL_SIN_RIGIDEZ:
            *error = "Sin rigidez lateral: " + parte_de(r.parte) + " tiene masa (" + r.mensaje + ")";
            break;
        default: *error = "Calculo modal: " + r.mensaje; break;
        }
        return FALSO;
    }
    modal_participacion(pm, s->modos, &s->participacion);
    return CIERTO;
}

}   // namespace

/* ---------------------------------------------------------------- the files */

BOOL gal_lee_fijos(const char *nodfijos, const char *coacc, uint16_t num, uint16_t F, uint32_t numVar,
                   std::vector<uint32_t> *fijos, std::vector<double> *valores, std::string *error,
                   const std::vector<uint16_t> *bloques)
{
    fijos->clear();
    valores->clear();
    if (num == 0) return CIERTO;
    FILE *f = abre(nodfijos, "rb");
    if (f == NULL) {
        *error = cad_formato_texto("No se puede abrir %s", nodfijos);
        return FALSO;
    }
    std::vector<unsigned char> b((size_t)num * 4);
    const BOOL entero = tam_fichero(f) >= (int64_t)b.size() && fread(b.data(), 1, b.size(), f) == b.size();
    fclose(f);
    if (!entero) {
        *error = cad_formato_texto("%s no contiene los %u grados de libertad fijos", nodfijos, (unsigned)num);
        return FALSO;
    }
    std::set<uint32_t> vistos;
    size_t bloque = 0, finBloque = bloques != NULL && !bloques->empty() ? (*bloques)[0] : num;
    for (uint16_t i = 0; i < num; i++) {
        while (bloques != NULL && i >= finBloque && bloque + 1 < bloques->size())
            finBloque += (*bloques)[++bloque], vistos.clear();   // the next sub-structure's own numbers
        const int32_t g = (int32_t)lee_u32(&b[(size_t)i * 4]);
        if (g < 1 || (uint32_t)g > numVar) {
            *error = cad_formato_texto("%s: grado de libertad %d fuera de 1..%u (entrada %u)", nodfijos, g, numVar, i + 1u);
            return FALSO;
        }
        if (!vistos.insert((uint32_t)g).second) {
            *error = cad_formato_texto("%s: grado de libertad %d repetido (entrada %u)", nodfijos, g, i + 1u);
            return FALSO;
        }
        fijos->push_back((uint32_t)g);
    }
    valores->assign((size_t)num * F, 0.0);
    if (F == 0) return CIERTO;
    f = abre(coacc, "rb");
    if (f == NULL) {
        *error = cad_formato_texto("No se puede abrir %s", coacc);
        return FALSO;
    }
    b.resize((size_t)num * F * 8);
    const BOOL completo = tam_fichero(f) >= (int64_t)b.size() && fread(b.data(), 1, b.size(), f) == b.size();
    fclose(f);
    if (!completo) {
        *error = cad_formato_texto("%s no contiene %u valores por cada uno de los %u grados fijos", coacc, (unsigned)F, (unsigned)num);
        return FALSO;
    }
    for (size_t i = 0; i < valores->size(); i++) {
        (*valores)[i] = lee_f64(&b[i * 8]);
        if (!std::isfinite((*valores)[i])) {
            *error = cad_formato_texto("%s: valor no finito del grado fijo %zu", coacc, i / F + 1);
            return FALSO;
        }
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- queries */

double gal_desplazamiento(const gal_solucion_t *s, uint16_t hip, uint32_t gdl)
{
    if (hip >= s->numHipTotal || gdl < 1) return 0.0;
    if (gdl > s->front.NumVar) {
        const uint32_t i = gdl - s->front.NumVar - 1;
        return i < s->numVarInt && !s->uInt.empty() ? s->uInt[(size_t)hip * s->numVarInt + i] : 0.0;
    }
    return s->u[(size_t)hip * s->front.NumVar + gdl - 1];
}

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
                if (d == NULL || d->tipo == 0) d = &e.desc[i];
                if (cuantos < 8) elems += cad_formato_texto("%s%u (%s)", cuantos ? ", " : "", e.ielem, nombre_tipo(e.tipo));
                else if (cuantos == 8) elems += ", ...";
                cuantos++;
                break;
            }
    const int32_t t = d != NULL && d->tipo >= 0 && d->tipo <= 6 ? d->tipo : 0;
    const BOOL parte = t == 1 || t == 2 || t == 6;
    std::string r = cad_formato_texto("%s libre (grado %u) en %s %u", clase[t], g, parte ? "la parte de planta" : "el nudo",
                        (g - 1) / 3 + 1);
    if (d != NULL && d->tipo != 0) r += cad_formato_texto(", cota %.2f, (%.2f, %.2f)", d->z, d->x, d->y);
    r += cuantos ? ": elementos " + elems : ": ningun elemento";
    return r;
}

FILE *gal_temporal(void)
{
    const char *dir = getenv("TMPDIR");
    std::string plantilla = std::string(dir != NULL && *dir != '\0' ? dir : "/tmp") + "/galendXXXXXX";
    const int fd = mkstemp(plantilla.data());
    if (fd < 0) return NULL;
    unlink(plantilla.c_str());
    FILE *f = fdopen(fd, "w+b");
    if (f == NULL) close(fd);
    return f;
}

void gal_aviso_temporal(gal_solucion_t *s)
{
    const char *dir = getenv("TMPDIR");
    const std::string a = "No se puede escribir el fichero temporal en " +
                          std::string(dir != NULL && *dir != '\0' ? dir : "/tmp") +
                          ": las matrices condensadas de las subestructuras quedan en memoria";
    if (std::find(s->avisos.begin(), s->avisos.end(), a) == s->avisos.end()) s->avisos.push_back(a);
}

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

/* ---------------------------------------------------------------- threads and BLAS */

void gal_prepara_entorno(char **argv)
{
    const char *espera = getenv("OMP_WAIT_POLICY"), *tiempo = getenv("OPENBLAS_THREAD_TIMEOUT");
    if (espera != NULL && strcasecmp(espera, "passive") == 0 && tiempo != NULL && strcmp(tiempo, "4") == 0) return;
    // OpenMP's threads sleep at once; OpenBLAS's after 2^4 cycles, its least
    setenv("OMP_WAIT_POLICY", "PASSIVE", 1);
    setenv("OPENBLAS_THREAD_TIMEOUT", "4", 1);
    if (argv != NULL && argv[0] != NULL) execv("/proc/self/exe", argv);
    // not started again: the run goes on with the runtimes' own waiting
}

int gal_nucleos_disponibles(void)
{
    cpu_set_t cj;
    CPU_ZERO(&cj);
    if (sched_getaffinity(0, sizeof cj, &cj) == 0 && CPU_COUNT(&cj) > 0) return CPU_COUNT(&cj);
    const long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? (int)n : 1;
}

int gal_hilos_segun_carga(int hilos, double *carga)
{
    const int nucleos = gal_nucleos_disponibles();
    if (hilos <= 0 || hilos > nucleos) hilos = nucleos;
    double media[1] = {0.0};
    if (getloadavg(media, 1) < 1) media[0] = 0.0;
    if (carga != NULL) *carga = media[0];
    return std::max(1, hilos);
}

namespace {

// The library that holds the dgemm the factorisation calls, opened again
// (never loaded anew) so that its own symbols and its dependencies' can be
// asked; NULL when no BLAS is loaded.
void *abre_blas(std::string *ruta)
{
    void *f = dlsym(RTLD_DEFAULT, "dgemm_");
    Dl_info i{};
    if (f == NULL || dladdr(f, &i) == 0 || i.dli_fname == NULL) return NULL;
    char real[PATH_MAX];
    if (ruta != NULL) *ruta = realpath(i.dli_fname, real) != NULL ? real : i.dli_fname;
    return dlopen(i.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
}

}   // namespace

int gal_pon_hilos(int hilos)
{
    if (hilos <= 0) hilos = gal_nucleos_disponibles();
    if (void *h = abre_blas(NULL)) {
        if (auto pon = (void (*)(int))dlsym(h, "openblas_set_num_threads")) pon(hilos);
        dlclose(h);
    }
    // CHOLMOD's OpenMP loops: one thread is no parallel region at all; the
    // team shrinks on a loaded machine
    if (auto pon = (void (*)(int))dlsym(RTLD_DEFAULT, "omp_set_num_threads")) pon(hilos);
    if (auto niveles = (void (*)(int))dlsym(RTLD_DEFAULT, "omp_set_max_active_levels")) niveles(hilos > 1 ? 1 : 0);
    if (auto dinamico = (void (*)(int))dlsym(RTLD_DEFAULT, "omp_set_dynamic")) dinamico(1);
    return hilos;
}

std::string gal_blas_en_uso(BOOL *referencia)
{
    std::string ruta;
    void *h = abre_blas(&ruta);
    *referencia = CIERTO;
    if (h == NULL) return ruta.empty() ? "ninguna cargada" : ruta;
    std::string r = "BLAS de referencia";
    if (auto config = (char *(*)(void))dlsym(h, "openblas_get_config")) {
        const char *c = config();
        r = std::string("OpenBLAS") + (c != NULL ? std::string(" (") + c + ")" : "");
        *referencia = FALSO;
    } else if (dlsym(h, "bli_info_get_version_str") != NULL) {
        r = "BLIS";
        *referencia = FALSO;
    } else if (dlsym(h, "mkl_get_version_string") != NULL || dlsym(h, "MKL_Get_Version_String") != NULL) {
        r = "MKL";
        *referencia = FALSO;
    }
    dlclose(h);
    return r + ", " + ruta;
}

/* ---------------------------------------------------------------- refinement */

double gal_error_atras_limite(size_t n)
{
    return GAL_ERROR_ATRAS_FACTOR * DBL_EPSILON * std::sqrt((double)std::max<size_t>(n, 1));
}

namespace {

double norma_inf(const double *v, size_t n)
{
    double m = 0.0;
    for (size_t i = 0; i < n; i++) m = std::max(m, std::fabs(v[i]));
    for (size_t i = 0; i < n; i++)
        if (std::isnan(v[i])) return NAN;
    return m;
}

// r = b - K x, K symmetric from its upper triangle.
void residuo_columna(const gal_matriz_t *K, const double *b, const double *x, double *r)
{
    std::copy(b, b + K->n, r);
    for (size_t j = 0; j < K->n; j++) {
        const double xj = x[j];
        double sj = 0.0;
        for (int64_t p = K->colptr[j]; p < K->colptr[j + 1]; p++) {
            const int64_t i = K->fila[p];
            const double a = K->valor[p];
            r[i] -= a * xj;
            if ((size_t)i != j) sj += a * x[i];
        }
        r[j] -= sj;
    }
}

}   // namespace

BOOL gal_refina(const gal_matriz_t *K, const double *B, double *X, size_t k, const gal_resuelve_t &resuelve,
                std::vector<double> *antes, std::vector<double> *despues, std::vector<uint16_t> *pasos,
                std::vector<double> *residuo)
{
    const size_t n = K->n;
    // ||K||: its largest row sum of magnitudes, each entry above the diagonal in two rows
    std::vector<double> suma(n, 0.0);
    for (size_t j = 0; j < n; j++)
        for (int64_t p = K->colptr[j]; p < K->colptr[j + 1]; p++) {
            const double a = std::fabs(K->valor[p]);
            suma[(size_t)K->fila[p]] += a;
            if ((size_t)K->fila[p] != j) suma[j] += a;
        }
    const double normaK = norma_inf(suma.data(), n);
    std::vector<double>().swap(suma);
    auto error = [&](const double *r, const double *x, const double *b) {
        const double d = normaK * norma_inf(x, n) + norma_inf(b, n), nr = norma_inf(r, n);
        return d > 0.0 ? nr / d : nr;
    };
    // ||b - K x||_2 / ||b||_2 (||b - K x||_2 when b = 0) of the solution kept
    auto relativo = [&](const double *r, const double *b) {
        double nr = 0, nb = 0;
        for (size_t i = 0; i < n; i++) nr += r[i] * r[i], nb += b[i] * b[i];
        return nb > 0 ? std::sqrt(nr / nb) : std::sqrt(nr);
    };
    const double limite = gal_error_atras_limite(n);
    std::vector<double> rel(k, 0.0);
    antes->assign(k, 0.0);
    pasos->assign(k, 0);
    std::vector<double> r(n);
    std::vector<size_t> refinar;
    for (size_t c = 0; c < k; c++) {
        residuo_columna(K, B + c * n, X + c * n, r.data());
        (*antes)[c] = error(r.data(), X + c * n, B + c * n);
        rel[c] = relativo(r.data(), B + c * n);
        if (!((*antes)[c] <= limite)) refinar.push_back(c);
    }
    *despues = *antes;
    if (residuo != NULL) *residuo = rel;
    if (!resuelve) return CIERTO;
    // the residuals of the columns to refine, kept between the steps
    std::vector<double> R(refinar.size() * n), D, xn(n);
    for (size_t q = 0; q < refinar.size(); q++) residuo_columna(K, B + refinar[q] * n, X + refinar[q] * n, &R[q * n]);
    for (int paso = 0; paso < GAL_PASOS_REFINA && !refinar.empty(); paso++) {
        const size_t m = refinar.size();
        D.assign(m * n, 0.0);
        if (!resuelve(R.data(), D.data(), m)) return FALSO;
        std::vector<size_t> siguen;
        std::vector<double> Rs;
        for (size_t q = 0; q < m; q++) {
            const size_t c = refinar[q];
            double *x = X + c * n;
            for (size_t i = 0; i < n; i++) xn[i] = x[i] + D[q * n + i];
            residuo_columna(K, B + c * n, xn.data(), r.data());
            const double e = error(r.data(), xn.data(), B + c * n), previo = (*despues)[c];
            (*pasos)[c]++;
            if (!(e < previo)) continue;   // no better: undone, and the column's last
            std::copy(xn.begin(), xn.end(), x);
            (*despues)[c] = e;
            if (residuo != NULL) (*residuo)[c] = relativo(r.data(), B + c * n);
            if (e > limite && e <= 0.5 * previo) {   // still above and halved: another step
                siguen.push_back(c);
                Rs.insert(Rs.end(), r.begin(), r.end());
            }
        }
        refinar.swap(siguen);
        R.swap(Rs);
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- the run */

void gal_libera(gal_solucion_t *s)
{
    fr_libera_front(&s->front, s->destruye_sismo);
    *s = gal_solucion_t{};
}

// The symbolic analysis CHOLMOD's default strategy makes (AMD; METIS too
// when AMD's fill is high, fl/lnz >= 500 and lnz/anz >= 5; the better of
// the two kept), with AMD and METIS run at once on two threads: on a
// building METIS is always tried, and it waited for AMD's ordering.  Each
// is CHOLMOD's own one-method analysis with that method's default
// parameters, as the default strategy runs it, so the factor is the same.
// Where the figures do not say plainly which one CHOLMOD keeps (a ratio
// within 1 % of its bound, or nnz(L) and the flops not ordering the two
// alike) the default analysis is run as well.  METIS's factor is counted
// in c as if it had been made there (its memory, its blocks, its figures).
// METIS alone is no shorter way to the same factor: which one is kept
// follows AMD's fill, known only once AMD has run (a small job keeps AMD),
// and beside METIS on its own thread AMD costs no wall time (the anchor
// building: AMD alone 0.26-0.29 s, METIS alone 1.27-1.31 s, this 1.35 s).
cholmod_factor *gal_analiza(cholmod_sparse *K, cholmod_common *c, int hilos)
{
    if (hilos < 2) return cholmod_l_analyze(K, c);
    cholmod_common cm;
    cholmod_l_start(&cm);
    cm.error_handler = c->error_handler;
    cm.supernodal = c->supernodal;
    cm.nmethods = 1;
    cm.method[0].ordering = CHOLMOD_METIS;
    cholmod_factor *Lm = NULL;
    std::thread metis;
    try {
        metis = std::thread([&]() {
            Lm = cholmod_l_analyze(K, &cm);
            cholmod_l_free_work(&cm);   // what is left counted in cm is the factor alone
        });
    } catch (const std::system_error &) {
        cholmod_l_finish(&cm);
        return cholmod_l_analyze(K, c);
    }
    const size_t base = c->memory_inuse;
    const int nmethods = c->nmethods, orden0 = c->method[0].ordering;
    c->nmethods = 1;
    c->method[0].ordering = CHOLMOD_AMD;
    cholmod_factor *La = cholmod_l_analyze(K, c);
    c->nmethods = nmethods;
    c->method[0].ordering = orden0;
    metis.join();
    const double lnzA = c->lnz, flA = c->fl, lnzM = cm.lnz, flM = cm.fl, anz = (double)cholmod_l_nnz(K, c);
    auto lejos = [](double r, double limite) { return std::fabs(r - limite) > 0.01 * limite; };
    int elige = -1;   // 0 AMD, 1 METIS, -1 not plain
    if (La != NULL && lnzA > 0 && anz > 0 && lejos(flA / lnzA, 500) && lejos(lnzA / anz, 5)) {
        if (flA / lnzA < 500 || lnzA / anz < 5) elige = 0;   // METIS not tried
        else if (Lm != NULL && lnzM < lnzA && flM < flA) elige = 1;
        else if (Lm != NULL && lnzA < lnzM && flA < flM) elige = 0;
    }
    if (elige != 1) {
        if (Lm != NULL) cholmod_l_free_factor(&Lm, &cm);
        cholmod_l_finish(&cm);
        if (elige == 0) return La;
        if (La != NULL) cholmod_l_free_factor(&La, c);
        return cholmod_l_analyze(K, c);
    }
    cholmod_l_free_factor(&La, c);
    c->memory_usage = std::max(c->memory_usage, base + cm.memory_usage);
    c->memory_inuse += cm.memory_inuse;
    c->malloc_count += cm.malloc_count;
    c->memory_usage = std::max(c->memory_usage, c->memory_inuse);
    c->lnz = cm.lnz;
    c->fl = cm.fl;
    cm.memory_inuse = 0;
    cm.malloc_count = 0;
    cholmod_l_finish(&cm);
    return Lm;
}

// gal_calcula's run; memory running out anywhere in it is caught there.
static BOOL calcula_modelo(const gal_opciones_t *op, gal_solucion_t *s, std::string *error)
{
    *s = gal_solucion_t{};
    s->ventanaRegistros = op->ventana_registros;
    reloj_t reloj;
    s->hilos = gal_pon_hilos(op->hilos);
    s->blas = gal_blas_en_uso(&s->blasReferencia);
    if (s->blasReferencia)
        s->avisos.push_back("BLAS de referencia (" + s->blas + "): la factorizacion es muchas veces mas lenta; instale "
                            "libopenblas0-pthread");
    // a seismic record needs its freer too: without one it is not kept
    fr_lee_front(&s->front, FALSO, op->destruye_sismo != NULL ? op->lee_sismo : NULL);
    s->destruye_sismo = op->destruye_sismo;
    const front_t &fr = s->front;
    s->F = fr.NumHip;
    s->numHipTotal = (uint16_t)(s->F + op->numModos);
    if (s->F == 0 || s->numHipTotal > 40) {
        *error = cad_formato_texto("PARAMETR.FRT: %u hipotesis estaticas y %u modales (de 1 a 40 en total)", (unsigned)s->F,
                     (unsigned)op->numModos);
        return FALSO;
    }
    if (op->numModos > 0 && fr.NumVarDinam == 0) {
        *error = cad_formato_texto("Se piden %u modos y el modelo no tiene masas (NumVarDinam 0)", (unsigned)op->numModos);
        return FALSO;
    }
    const uint32_t NV = fr.NumVar;
    const listado_elementos_t listado(op->listar_elementos ? op->listado : NULL);
    // what the counts size before anything is solved must fit in the
    // machine's memory (the allowed share is the factorisation's, below);
    // a system that tells none bounds nothing here
    s_memoria_lectura = gal_memoria_disponible();
    if (s_memoria_lectura == 0) s_memoria_lectura = UINT64_MAX;
    // The sub-structures' own elements are read and condensed on a thread
    // of their own while ELEMENTO.DAT is read (their condensation waited on
    // the building's reading, which leaves cores idle); their outcome is
    // taken where the reading one after the other met it: the building's
    // failures first, a failed check in strict mode handed back to end the
    // step here.  One after the other on one thread or while listing.
    const BOOL conSst = fr.NumSubEstructuras > 0;
    if (conSst && !lee_param_subestructuras(s, error)) return FALSO;
    struct sst_aparte_t {
        BOOL bien = CIERTO;
        std::string error;
        uint64_t numEsf = 0;
        fr_fin_t fin;
        std::thread hilo;
        ~sst_aparte_t()
        {
            if (hilo.joinable()) hilo.join();
        }
    } sst;
    if (conSst && s->hilos > 1 && s_listado_elementos == NULL) try {
            sst.hilo = std::thread([s, &sst]() { sst.bien = lee_y_condensa_subestructuras(s, &sst.error, &sst.numEsf, &sst.fin); });
        } catch (const std::system_error &) {
            // no thread: read after the building's elements
        }
    const BOOL sstAparte = sst.hilo.joinable();
    fr_fin_t finElementos;
    if (!lee_elementos(s, error, sstAparte ? &finElementos : NULL)) {
        if (sstAparte && finElementos.hay) {
            sst.hilo.join();
            fr_termina(&finElementos);
        }
        return FALSO;
    }
    // MaxNevab bounds the elements of the model: one past the largest
    // element of ELEMENTO.DAT is a damaged count
    uint16_t mayor = 0;
    for (const gal_elemento_t &e : s->elementos) mayor = std::max(mayor, e.nevab);
    if (fr.MaxNevab > std::max<uint16_t>(GAL_MAX_NEVAB, mayor)) {
        *error = cad_formato_texto("PARAMETR.FRT: MaxNevab %u y el mayor elemento de ELEMENTO.DAT tiene %u variables",
                                   (unsigned)fr.MaxNevab, (unsigned)mayor);
        return FALSO;
    }
    if (!gal_lee_fijos(GAL_FICH_NODFIJOS, GAL_FICH_COACC, fr.NumGdlFijos, s->F, NV, &s->fijos, &s->coacc, error))
        return FALSO;
    s->numEsfTotal = fr.NumEsfuerzos;
    if (!s->usos.empty() && fr.NumSubEstructuras == 0) {
        *error = cad_formato_texto("Elemento %u: uso de subestructura en un modelo sin subestructuras", s->usos[0].ielem);
        return FALSO;
    }
    if (conSst) {
        if (sstAparte) {
            sst.hilo.join();
            if (sst.fin.hay) fr_termina(&sst.fin);
            if (!sst.bien) {
                *error = sst.error;
                return FALSO;
            }
        } else if (!lee_y_condensa_subestructuras(s, error, &sst.numEsf, NULL)) {
            return FALSO;
        }
        s->numEsfTotal = sst.numEsf;
        if (!usa_subestructuras(s, error)) return FALSO;
    }
    // the floor parts' masses gathered now and the elements' mass matrices
    // let go, one block whose pages go back: nothing after reads them
    masas_partes_t masas;
    if (op->numModos > 0) masas = masas_partes(s);
    std::vector<double>().swap(s->masasElementos);

    reloj.marca(&s->tiempos[0]);

    // NumVar sizes the tables of every DOF below and the solution: a count
    // past what the model can reach (the location numbers its elements
    // hold, its fixed and related DOFs) is a damaged file, and the tables
    // must fit in the memory
    uint64_t ubicaciones = 0, alcanzado = 0;
    for (const gal_elemento_t &e : s->elementos) {
        ubicaciones += e.nevab;
        for (int32_t g : e.locel) alcanzado = std::max<uint64_t>(alcanzado, g < 0 ? -(int64_t)g : g);
    }
    for (uint32_t g : s->fijos) alcanzado = std::max<uint64_t>(alcanzado, g);
    if (fr.relaciones != NULL)
        for (uint32_t i = 0; i < arr_GetNumElementos(fr.relaciones); i++) {
            const desrelac_t *r = (const desrelac_t *)arr_GetPuntero(fr.relaciones, i);
            alcanzado = std::max<uint64_t>(alcanzado, r->gdl);
            for (uint32_t k = 0; k < r->numRelaciones; k++) alcanzado = std::max<uint64_t>(alcanzado, r->relacion[k].gdl);
        }
    if (NV > std::max(ubicaciones, alcanzado)) {
        *error = cad_formato_texto("PARAMETR.FRT: NumVar %u y el modelo solo alcanza %llu grados (%llu numeros de "
                                   "localizacion en sus elementos)",
                                   NV, (unsigned long long)alcanzado, (unsigned long long)ubicaciones);
        return FALSO;
    }
    const uint64_t tablas = ((uint64_t)NV + 1) * (2 * sizeof(int32_t) + 1 + 8u * s->numHipTotal);
    if (tablas > s_memoria_lectura) {
        *error = cad_formato_texto("PARAMETR.FRT: NumVar %u necesita %.1f MB y hay %.1f MB disponibles", NV,
                                   tablas / 1048576.0, s_memoria_lectura / 1048576.0);
        return FALSO;
    }

    // ---- classes of the DOFs
    relaciones_t rel;
    if (fr.relaciones != NULL)
        for (uint32_t i = 0; i < arr_GetNumElementos(fr.relaciones); i++) {
            const desrelac_t *r = (const desrelac_t *)arr_GetPuntero(fr.relaciones, i);
            if (r->gdl > NV) {
                *error = cad_formato_texto("DESRELAC.DAT: grado dependiente %u fuera de 1..%u", r->gdl, NV);
                return FALSO;
            }
            std::vector<termino_t> t;
            for (uint32_t k = 0; k < r->numRelaciones; k++) {
                if (r->relacion[k].gdl > NV || !std::isfinite(r->relacion[k].coef)) {
                    *error = cad_formato_texto("DESRELAC.DAT: termino %u del grado %u fuera del modelo", k + 1, r->gdl);
                    return FALSO;
                }
                t.push_back({r->relacion[k].gdl, r->relacion[k].coef});
            }
            rel.dep[r->gdl] = t;
        }
    std::vector<int> fijo(NV + 1, -1);   // index in fijos, or -1
    for (size_t i = 0; i < s->fijos.size(); i++) fijo[s->fijos[i]] = (int)i;
    // a fixed DOF keeps its imposed value: its relation, if any, is dropped
    for (auto it = rel.dep.begin(); it != rel.dep.end();)
        if (fijo[it->first] >= 0) {
            s->avisos.push_back(cad_formato_texto("El grado %u es fijo y dependiente: se toma fijo", it->first));
            it = rel.dep.erase(it);
        } else {
            ++it;
        }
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
    for (uint32_t g = 1; g <= NV; g++) {
        if (fijo[g] >= 0 || rel.dep.count(g)) continue;
        if (!tocado[g]) {
            s->fijadosSinElemento.push_back(g);
            continue;
        }
        s->libre[g - 1] = (int32_t)s->n++;
    }
    const uint16_t F = s->F;
    auto imp = [&](uint32_t g, uint16_t h) { return fijo[g] >= 0 ? s->coacc[(size_t)fijo[g] * F + h] : 0.0; };

    // ---- assembly
    cholmod_common c;
    cholmod_l_start(&c);
    c.error_handler = cholmod_calla;
    c.supernodal = CHOLMOD_SUPERNODAL;
    const size_t n = s->n;
    std::vector<double> B(n * F, 0.0);
    // The elements expanded on the run's threads, a block of them each,
    // twice: first counting what each block gives, then writing it at its
    // block's place, so that the triplets lie in the elements' order in
    // arrays of their exact size (no copy, no slack of arrays grown by
    // doubling) and the diagonal and B, gathered after block by block, are
    // summed in the order one thread sums them: the same bits for any
    // thread count.  A term taken off B is kept as its negative and added
    // (the same value); the diagonal's terms follow B's places.
    const size_t POR_TANDA = std::clamp<size_t>(s->elementos.size() / (8 * (size_t)std::max(1, s->hilos)), 64, 2048),
                 numTandas = (s->elementos.size() + POR_TANDA - 1) / POR_TANDA;
    std::vector<size_t> desdeT(numTandas + 1, 0), desdeS(numTandas + 1, 0);
    std::unique_ptr<int64_t[]> ti, tj;
    std::unique_ptr<double[]> tx;
    std::vector<size_t> si;   // place in B, or n F + the row of a diagonal term
    std::vector<double> sv;   // the term added there
    std::vector<std::vector<std::vector<termino_t>>> exs((size_t)std::max(1, s->hilos),
                                                         std::vector<std::vector<termino_t>>(GAL_MAX_NEVAB));
    const size_t nF = n * F;
    auto tanda = [&](size_t b, size_t t, bool escribe) {
        std::vector<std::vector<termino_t>> &ex = exs[t];
        size_t qt = escribe ? desdeT[b] : 0, qs = escribe ? desdeS[b] : 0;
        auto suma = [&](size_t donde, double v) {
            if (escribe) si[qs] = donde, sv[qs] = v;
            qs++;
        };
        const size_t hasta = std::min(s->elementos.size(), (b + 1) * POR_TANDA);
        for (size_t ie = b * POR_TANDA; ie < hasta; ie++) {
            const gal_elemento_t &e = s->elementos[ie];
            if (ex.size() < e.nevab) ex.resize(e.nevab);
            for (uint16_t i = 0; i < e.nevab; i++) rel.expande((uint32_t)e.locel[i], &ex[i]);
            // every ordered pair (i, j) of the full element matrix; a pair of
            // free rows lands in the upper triangle only, a fixed column moves
            // its imposed value to the right-hand side
            for (uint16_t j = 0; j < e.nevab; j++)
                for (uint16_t i = 0; i < e.nevab; i++) {
                    const double k = e.estif[i <= j ? (size_t)j * (j + 1) / 2 + i : (size_t)i * (i + 1) / 2 + j];
                    if (k == 0.0) continue;
                    for (const termino_t &ta : ex[i])
                        for (const termino_t &tb : ex[j]) {
                            const int32_t ra = s->libre[ta.gdl - 1], rb = s->libre[tb.gdl - 1];
                            const double v = ta.c * tb.c * k;
                            if (ra >= 0 && rb >= 0) {
                                if (ra > rb) continue;
                                if (escribe) ti[qt] = ra, tj[qt] = rb, tx[qt] = v;
                                qt++;
                                if (ra == rb) suma(nF + (size_t)ra, v);
                            } else if (ra >= 0) {
                                for (uint16_t h = 0; h < F; h++) suma((size_t)h * n + ra, -(v * imp(tb.gdl, h)));
                            }
                        }
                }
            for (uint16_t h = 0; h < F; h++)
                for (uint16_t i = 0; i < e.nevab; i++) {
                    const double f = e.eload[(size_t)h * e.nevab + i];
                    if (f == 0.0) continue;
                    for (const termino_t &ta : ex[i]) {
                        const int32_t ra = s->libre[ta.gdl - 1];
                        if (ra >= 0) suma((size_t)h * n + ra, ta.c * f);
                    }
                }
        }
        if (!escribe) desdeT[b + 1] = qt, desdeS[b + 1] = qs;
    };
    en_hilos(s->hilos, numTandas, 1, [&](size_t b, size_t t) { tanda(b, t, false); });
    for (size_t b = 0; b < numTandas; b++) desdeT[b + 1] += desdeT[b], desdeS[b + 1] += desdeS[b];
    const size_t nt = desdeT[numTandas];
    try {
        ti.reset(new int64_t[std::max<size_t>(nt, 1)]);
        tj.reset(new int64_t[std::max<size_t>(nt, 1)]);
        tx.reset(new double[std::max<size_t>(nt, 1)]);
        si.resize(desdeS[numTandas]);
        sv.resize(desdeS[numTandas]);
    } catch (const std::bad_alloc &) {
        *error = "Sin memoria para la matriz de rigidez";
        cholmod_l_finish(&c);
        return FALSO;
    }
    en_hilos(s->hilos, numTandas, 1, [&](size_t b, size_t t) { tanda(b, t, true); });
    std::vector<std::vector<std::vector<termino_t>>>().swap(exs);
    std::vector<double> diag(n, 0.0);
    for (size_t k = 0; k < si.size(); k++) {
        if (si[k] < nF) B[si[k]] += sv[k];
        else diag[si[k] - nF] += sv[k];
    }
    std::vector<size_t>().swap(si);
    std::vector<double>().swap(sv);
    // a free DOF without stiffness: named before any factorisation
    double dmax = 0.0;
    for (double d : diag) dmax = std::max(dmax, std::fabs(d));
    for (uint32_t g = 1; g <= NV; g++) {
        const int32_t r = s->libre[g - 1];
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
    // what the result files and the sway check need of the elements, taken
    // now: after the factor they may be read again only as they are written
    s->numElementos = (uint32_t)s->elementos.size();
    gal_resume_puntos(s, s->elementos, &s->puntos);
    std::map<uint32_t, double> cotaParte;   // part DOF x -> level
    double zmin = HUGE_VAL;
    for (const gal_elemento_t &e : s->elementos)
        for (uint16_t i = 0; i < e.nevab; i++) {
            if (e.desc[i].tipo == 1) cotaParte[(uint32_t)e.locel[i]] = e.desc[i].z;
            if (e.desc[i].tipo != 0) zmin = std::min(zmin, e.desc[i].z);
        }
    suelta_aparte_t soltados;
    suelta_elementos_aparte(s, &soltados);
    apartado_sst_t apartado;
    aparta_sst(s, &apartado);
    // the compressed columns built from the triplets here: each duplicate
    // summed into its first in the triplets' order, as the library's own
    // conversion sums them, the rows of a column sorted, so the same matrix
    // to the bit; the conversion held a copy of the triplets and a row form
    // of the matrix beside it, the largest part of a large model's peak
    cholmod_sparse *K = cholmod_l_allocate_sparse(n, n, std::max<size_t>(nt, 1), 1, 1, 1, CHOLMOD_REAL, &c);
    if (K == NULL) {
        *error = "Sin memoria para la matriz de rigidez";
        cholmod_l_finish(&c);
        return FALSO;
    }
    {
        int64_t *Kp = (int64_t *)K->p, *Ki = (int64_t *)K->i;
        double *Kx = (double *)K->x;
        std::vector<int64_t> siguiente(n + 1, 0);   // a column's next free place
        for (size_t k = 0; k < nt; k++) siguiente[(size_t)tj[k] + 1]++;
        for (size_t j = 0; j < n; j++) siguiente[j + 1] += siguiente[j];
        std::vector<int64_t> inicio(siguiente.begin(), siguiente.end());
        for (size_t k = 0; k < nt; k++) {
            const int64_t q = siguiente[(size_t)tj[k]]++;
            Ki[q] = ti[k], Kx[q] = tx[k];
        }
        ti.reset();
        tj.reset();
        tx.reset();
        std::vector<int64_t>().swap(siguiente);
        std::vector<int64_t> donde(n, -1);   // a row's place in the column at hand
        std::vector<std::pair<int64_t, double>> columna;
        int64_t q = 0;
        for (size_t j = 0; j < n; j++) {
            const int64_t q0 = q;
            for (int64_t p = inicio[j]; p < inicio[j + 1]; p++) {
                const int64_t i = Ki[p];
                if (donde[(size_t)i] >= q0) {
                    Kx[donde[(size_t)i]] += Kx[p];
                } else {
                    donde[(size_t)i] = q;
                    Ki[q] = i, Kx[q] = Kx[p];
                    q++;
                }
            }
            columna.assign(q - q0, {0, 0.0});
            for (int64_t p = q0; p < q; p++) columna[(size_t)(p - q0)] = {Ki[p], Kx[p]};
            std::sort(columna.begin(), columna.end(),
                      [](const std::pair<int64_t, double> &a, const std::pair<int64_t, double> &b) { return a.first < b.first; });
            for (int64_t p = q0; p < q; p++) Ki[p] = columna[(size_t)(p - q0)].first, Kx[p] = columna[(size_t)(p - q0)].second;
            Kp[j] = q0;
        }
        Kp[n] = q;
        cholmod_l_reallocate_sparse(std::max<size_t>((size_t)q, 1), K, &c);
    }
    s->nnzK = (size_t)cholmod_l_nnz(K, &c);

    reloj.marca(&s->tiempos[1]);
    if (op->ve_sistema) {
        if (!op->ve_sistema(K, B.data(), F)) {
            *error = "El calculo se ha detenido tras el ensamblaje";
            cholmod_l_free_sparse(&K, &c);
            cholmod_l_finish(&c);
            return FALSO;
        }
        double fuera = 0;   // the caller's time is no phase of the run
        reloj.marca(&fuera);
    }
    // ---- symbolic analysis and the memory it predicts
    cholmod_factor *L = gal_analiza(K, &c, s->hilos);
    soltados.espera();
    malloc_trim(0);   // the orderings' work arrays, freed inside the heap, go back before the factor grows
    reloj.marca(&s->tiempos[2]);
    if (L == NULL) {
        *error = "El analisis simbolico de la matriz ha fallado";
        cholmod_l_free_sparse(&K, &c);
        cholmod_l_finish(&c);
        return FALSO;
    }
    s->nnzL = (size_t)c.lnz;
    s->flops = c.fl;
    const uint64_t bytesFactor = (uint64_t)(8.0 * (L->is_super ? (double)L->xsize : c.lnz) * 1.2);
    s->memoriaPrevista = bytesFactor + (uint64_t)s->nnzK * 24u + (uint64_t)n * F * 8u * 3u;
    const uint64_t disponible = op->memoria_disponible > 0 ? op->memoria_disponible : gal_memoria_disponible();
    const double cuota = op->memoria > 0.0 ? op->memoria : 0.5;
    // above the allowed share the distributed path, when it can run
    std::string motivo;
    BOOL distribuido = op->camino == GAL_CAMINO_MUMPS;
    if (!distribuido && (double)s->memoriaPrevista > cuota * (double)disponible) {
        if (op->camino == GAL_CAMINO_CHOLMOD) motivo = "se ha pedido camino = cholmod";
        else if (!gmu_construido()) gmu_disponible(NULL, &motivo);   // not built
        else if (op->distribuido == NULL) motivo = "el camino distribuido no esta configurado";
        else distribuido = gmu_disponible(op->distribuido, &motivo);
    }
    if (distribuido && op->distribuido == NULL) distribuido = FALSO, motivo = "el camino distribuido no esta configurado";
    // the modes run on this machine's factor, and the distributed path keeps
    // its factor with its ranks: a job with modes cannot take it yet
    if (distribuido && op->numModos > 0) motivo = "el calculo modal no esta construido en el camino distribuido";
    if (!motivo.empty()) {
        if (op->camino == GAL_CAMINO_MUMPS) *error = "camino = mumps: " + motivo;
        else *error = cad_formato_texto("Modelo demasiado grande: %zu grados libres, factor de %zu terminos; necesita %.1f MB y se "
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
    // a mechanism found by the factorisation is named with the elements
    // that touch its DOF: read again once the factor is freed
    auto mecanismo = [&](uint32_t g, const char *como) {
        cholmod_l_free_factor(&L, &c);
        cholmod_l_free_sparse(&K, &c);
        cholmod_l_finish(&c);
        if (recobra_sst(s, &apartado, error) && relee_elementos(s, error))
            *error = "Mecanismo: " + gal_describe_gdl(s, g) + como;
        return FALSO;
    };
    if (!ok || c.status == CHOLMOD_NOT_POSDEF || (!distribuido && L->minor < n)) {
        if (c.status == CHOLMOD_NOT_POSDEF || L->minor < n) {
            const size_t k = std::min<size_t>(L->minor, n - 1);
            const int64_t fila = L->Perm != NULL ? ((const int64_t *)L->Perm)[k] : (int64_t)k;
            uint32_t g = 0;
            for (uint32_t q = 1; q <= NV; q++)
                if (s->libre[q - 1] == fila) g = q;
            return mecanismo(g, " (pivote no positivo)");
        }
        *error = "Sin memoria para factorizar la matriz de rigidez";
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
            const int64_t nsrow = pi[sn + 1] - pi[sn];
            for (int64_t k = super[sn]; k < super[sn + 1]; k++) {
                const int64_t j = k - super[sn];
                const double l = Lx[px[sn] + j * nsrow + j];
                const int64_t fila = perm != NULL ? perm[k] : k;
                if (l * l < GAL_PIVOTE_MECANISMO * diag[(size_t)fila]) {
                    uint32_t g = 0;
                    for (uint32_t q = 1; q <= NV && g == 0; q++)
                        if (s->libre[q - 1] == fila) g = q;
                    return mecanismo(g, " (pivote nulo)");
                }
            }
        }
    }
    // The solves with the factor (the hypotheses, their refinement, the
    // modal pass's single right-hand sides) run on one thread: a supernode's
    // triangular solve and update are a few columns wide, and the BLAS team
    // woken and put to sleep again for each of them cost more than the work
    // on a busy machine (the 12 modes and the 40 hypotheses took twice as
    // long on 8 threads as on one).  The team comes back with the factor freed.
    const bool solvesUnHilo = !distribuido && s->hilos > 1;
    if (solvesUnHilo) gal_pon_hilos(1);
    const double rc = distribuido ? 0.0 : cholmod_l_rcond(L, &c);
    s->ratioPivotes = distribuido ? 0.0 : rc > 0.0 ? 1.0 / rc : HUGE_VAL;
    if (s->ratioPivotes > GAL_RATIO_PIVOTES)
        s->avisos.push_back(cad_formato_texto("Modelo mal condicionado: razon de pivotes %.3g", s->ratioPivotes));

    // ---- one solve for every static hypothesis, residual and refinement
    // the loads move into CHOLMOD's block, which the residuals read too:
    // one copy of them is held through the solve, beside its solution and
    // its work block (the distributed path hands its ranks the vector)
    cholmod_dense *Bd = NULL, *X = NULL;
    if (distribuido) {
        X = resuelve_distribuido(op, K, B, F, cuota * (double)disponible, s->memoriaPrevista, s, &c, error);
    } else if ((Bd = cholmod_l_allocate_dense(n, F, n, CHOLMOD_REAL, &c)) == NULL) {
        *error = "Sin memoria para las cargas";
    } else {
        memcpy(Bd->x, B.data(), B.size() * sizeof(double));
        std::vector<double>().swap(B);
        X = cholmod_l_solve(CHOLMOD_A, L, Bd, &c);
    }
    const double *cargas = Bd != NULL ? (const double *)Bd->x : B.data();
    BOOL bien = X != NULL;
    if (bien) {
        double *x = (double *)X->x;
        // the backward error of every hypothesis, refined where it is
        // above its bound (MUMPS's factor stays with its ranks: no step)
        const gal_matriz_t Km{n, (const int64_t *)K->p, (const int64_t *)K->i, (const double *)K->x};
        gal_resuelve_t corrige;
        if (!distribuido)
            corrige = [&](const double *R, double *D, size_t k) {
                cholmod_dense *Rd = cholmod_l_allocate_dense(n, k, n, CHOLMOD_REAL, &c);
                if (Rd == NULL) return FALSO;
                memcpy(Rd->x, R, n * k * sizeof(double));
                cholmod_dense *Dd = cholmod_l_solve(CHOLMOD_A, L, Rd, &c);
                cholmod_l_free_dense(&Rd, &c);
                if (Dd == NULL) return FALSO;
                memcpy(D, Dd->x, n * k * sizeof(double));
                cholmod_l_free_dense(&Dd, &c);
                return CIERTO;
            };
        bien = gal_refina(&Km, cargas, x, F, corrige, &s->errorAntes, &s->errorAtras, &s->pasosRefino, &s->residuo);
        const double limite = gal_error_atras_limite(n);
        for (uint16_t h = 0; h < F && bien; h++)
            if (!(s->errorAtras[h] <= GAL_ERROR_ATRAS_MAXIMO)) {
                *error = cad_formato_texto("Hipotesis %u: error hacia atras %.3g tras el refinamiento (residuo relativo %.3g)",
                                           h + 1u, s->errorAtras[h], s->residuo[h]);
                bien = FALSO;
            } else if (s->errorAtras[h] > limite) {
                s->avisos.push_back(cad_formato_texto("Hipotesis %u: error hacia atras %.3g tras el refinamiento (se refina "
                                                      "por encima de %.3g)",
                                                      h + 1u, s->errorAtras[h], limite));
            }
        // the displacements of every DOF of hypothesis h from the free
        // system's values (a mode: fixed DOFs at rest)
        auto recupera = [&](uint16_t h, const double *xl) {
            double *u = &s->u[(size_t)h * NV];
            for (uint32_t g = 1; g <= NV; g++) {
                const int32_t r = s->libre[g - 1];
                if (r >= 0) u[g - 1] = xl[r];
                else if (fijo[g] >= 0 && h < F) u[g - 1] = imp(g, h);
            }
            for (const auto &[g, ts] : rel.dep)
                if (fijo[g] < 0) {
                    double v = 0;
                    for (const termino_t &q : ts) v += q.c * u[q.gdl - 1];
                    u[g - 1] = v;
                }
        };
        if (bien) {
            s->u.assign((size_t)s->numHipTotal * NV, 0.0);
            for (uint16_t h = 0; h < F; h++) recupera(h, &x[(size_t)h * n]);
        }
        // the stiffness, the loads and the free system's solution are done
        // with: the modal pass needs the factor alone
        cholmod_l_free_dense(&X, &c);
        cholmod_l_free_dense(&Bd, &c);
        cholmod_l_free_sparse(&K, &c);
        std::vector<double>().swap(B);
        malloc_trim(0);
        if (bien && op->numModos > 0) {
            reloj.marca(&s->tiempos[4]);
            // one vector a solve: on the run's threads over the factor's
            // subtrees, or by CHOLMOD when the factor does not fit that plan
            gal_bajada_t plan;
            gal_factor_super_t fs;
            if (L->is_super) {
                fs.n = n;
                fs.nsuper = L->nsuper;
                fs.super = (const int64_t *)L->super;
                fs.pi = (const int64_t *)L->pi;
                fs.px = (const int64_t *)L->px;
                fs.s = (const int64_t *)L->s;
                fs.x = (const double *)L->x;
                fs.perm = (const int64_t *)L->Perm;
            }
            // their bits do not follow the thread count, so the count may
            // follow the load: on a machine far past its cores the threads
            // of a memory-bound solve only wait on each other
            s->hilosModos = hilos_modales(s->hilos, &s->cargaModos);
            const bool enSubarboles = L->is_super && gal_plan_bajada(fs, s->hilosModos, &plan);
            if (!enSubarboles) s->hilosModos = 0;
            cholmod_dense *b1 = enSubarboles ? NULL : cholmod_l_allocate_dense(n, 1, n, CHOLMOD_REAL, &c);
            auto resuelve = [&](const double *b, double *xl) {
                if (enSubarboles) {
                    gal_resuelve_bajada(&plan, b, xl);
                    return;
                }
                if (b1 == NULL) {
                    std::fill(xl, xl + n, 0.0);
                    return;
                }
                memcpy(b1->x, b, n * sizeof(double));
                cholmod_dense *x1 = cholmod_l_solve(CHOLMOD_A, L, b1, &c);
                if (x1 == NULL) {
                    std::fill(xl, xl + n, 0.0);
                    return;
                }
                memcpy(xl, x1->x, n * sizeof(double));
                cholmod_l_free_dense(&x1, &c);
            };
            bien = modos(s, op->numModos, masas, resuelve, error);
            cholmod_l_free_dense(&b1, &c);
            for (uint16_t m = 0; bien && m < s->modos.numModos; m++) recupera((uint16_t)(F + m), s->modos.u[m].data());
            reloj.marca(&s->tiempos[5]);
        }
    } else if (error->empty()) {
        *error = "La resolucion del sistema ha fallado";
    }
    if (X != NULL) cholmod_l_free_dense(&X, &c);
    if (Bd != NULL) cholmod_l_free_dense(&Bd, &c);
    if (!bien && error->empty()) *error = "La resolucion del sistema ha fallado";
    s->memoriaCholmod = (uint64_t)c.memory_usage;
    cholmod_l_free_factor(&L, &c);
    cholmod_l_free_sparse(&K, &c);
    cholmod_l_finish(&c);
    if (solvesUnHilo) gal_pon_hilos(s->hilos);
    reloj.marca(&s->tiempos[4]);
    if (!bien) return FALSO;
    if (!recobra_sst(s, &apartado, error)) return FALSO;
    // (the GALEND program's sub-structures read again one at a time as
    // their uses' forces are written)
    if (!op->elementos_al_grabar && !relee_elementos(s, error)) return FALSO;
    reloj.marca(&s->tiempos[0]);
    // the GALEND program's uses make their elements as the forces are
    // written: held at once they were the result phase's largest part
    if (!s->usos.empty() && !gal_sst_recupera(s, error, !op->elementos_al_grabar)) return FALSO;

    // ---- the sway of every floor part against its height
    for (uint16_t h = 0; h < F; h++)
        for (const auto &[g, z] : cotaParte) {
            const double altura = z - zmin;
            if (altura <= 0.0 || g + 1 > NV) continue;
            const double dx = gal_desplazamiento(s, h, g), dy = gal_desplazamiento(s, h, g + 1);
            if (std::hypot(dx, dy) > GAL_DERIVA_MAXIMA * altura)
                s->avisos.push_back(cad_formato_texto("Hipotesis %u: la planta de cota %.2f se desplaza %.4f m, mas de 1/50 de su "
                                        "altura",
                                        h + 1u, z, std::hypot(dx, dy)));
        }
    if (op->listado != NULL) gal_lista_resumen(s, op->listado);
    return CIERTO;
}

BOOL gal_calcula(const gal_opciones_t *op, gal_solucion_t *s, std::string *error)
{
    std::string e_local;
    if (error == NULL) error = &e_local;
    error->clear();
    try {
        return calcula_modelo(op, s, error);
    } catch (const std::bad_alloc &) {
        *error = "Sin memoria para el calculo del modelo";
        return FALSO;
    }
}

const char *gal_nombre_fase(int fase)
{
    static const char *const n[GAL_NUM_FASES] = {"lectura", "ensamblaje", "analisis", "factorizacion", "resolucion",
                                                 "modos"};
    return fase >= 0 && fase < GAL_NUM_FASES ? n[fase] : "?";
}

void gal_lista_resumen(const gal_solucion_t *s, FILE *f)
{
    fprintf(f, "Grados de libertad: %u (%u libres, %zu fijos, %zu sin elemento)\r\n", s->front.NumVar, s->n,
            s->fijos.size(), s->fijadosSinElemento.size());
    for (uint32_t g : s->fijadosSinElemento) fprintf(f, "  grado %u fijado: ningun elemento lo toca\r\n", g);
    fprintf(f, "Elementos: %u; terminos de K: %zu; del factor: %zu; %.3g operaciones\r\n", s->numElementos,
            s->nnzK, s->nnzL, s->flops);
    fprintf(f, "Memoria prevista: %.1f MB; razon de pivotes %.3g\r\n", s->memoriaPrevista / 1048576.0,
            s->ratioPivotes);
    if (s->memoriaCholmod > 0) fprintf(f, "Memoria de CHOLMOD: %.1f MB en su pico\r\n", s->memoriaCholmod / 1048576.0);
    for (int k = 0; k < GAL_NUM_FASES; k++) fprintf(f, "Tiempo de %s: %.3f s\r\n", gal_nombre_fase(k), s->tiempos[k]);
    const char *espera = getenv("OMP_WAIT_POLICY");
    fprintf(f, "BLAS: %s\r\nHilos: %d (espera %s)\r\n", s->blas.c_str(), s->hilos,
            espera != NULL && strcasecmp(espera, "passive") == 0 ? "pasiva" : "activa");
    for (size_t h = 0; h < s->residuo.size(); h++)
        fprintf(f, "Hipotesis %zu: residuo relativo %.3g\r\n", h + 1, s->residuo[h]);
    size_t refinadas = 0;
    for (uint16_t p : s->pasosRefino) refinadas += p > 0;
    fprintf(f, "Refinamiento por encima de un error hacia atras de %.3g: %zu hipotesis\r\n", gal_error_atras_limite(s->n),
            refinadas);
    for (size_t h = 0; h < s->errorAntes.size() && h < s->errorAtras.size(); h++)
        fprintf(f, "Hipotesis %zu: error hacia atras %.3g; tras %u refinamientos %.3g\r\n", h + 1, s->errorAntes[h],
                h < s->pasosRefino.size() ? (unsigned)s->pasosRefino[h] : 0u, s->errorAtras[h]);
    const modal_participacion_t &p = s->participacion;
    if (s->modos.numModos > 0) {
        fprintf(f, "Modos: %d (%zu partes de planta con masa; %ld resoluciones)\r\n", s->modos.numModos,
                s->problemaModal.masa.size(), s->modos.aplicaciones);
        for (size_t m = 0; m < p.periodo.size(); m++)
            fprintf(f, "Modo %zu: periodo %.4f s; masa X %.4f, Y %.4f\r\n", m + 1, p.periodo[m], p.Mx[m], p.My[m]);
        fprintf(f, "Masa participante: X %.4f, Y %.4f\r\n", p.sumaMx, p.sumaMy);
        if (s->hilosModos > 0)
            fprintf(f, "Resoluciones modales: %d hilos (carga %.1f en %ld nucleos)\r\n", s->hilosModos, s->cargaModos,
                    sysconf(_SC_NPROCESSORS_ONLN));
    }
    for (const std::string &a : s->avisos) fprintf(f, "AVISO: %s\r\n", a.c_str());
}

BOOL gal_graba_coefpart(gal_solucion_t *s, const char *ruta, std::string *error)
{
    const datsismo_t *sismo = (const datsismo_t *)s->front.sismo;
    if (sismo == NULL || s->modos.numModos == 0) {
        *error = "COEFPART.DAT: el fichero de parametros no tiene sismo o no hay modos";
        return FALSO;
    }
    return modal_graba_coefpart(ruta, s->modos, s->participacion, sismo, &s->avisos, error) ? CIERTO : FALSO;
}
