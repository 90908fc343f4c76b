// leeplant.cpp - reader of the floor-group file (layouts in escplant.h,
// older forms and guards in leeplant.h).
#include "leeplant.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "apoyo.h"
#include "array.h"
#include "bigpilar.h"
#include "cargas.h"
#include "contorno.h"
#include "contviga.h"
#include "escplant.h"
#include "geoobra.h"
#include "glpilar.h"
#include "pantuni.h"
#include "panyo.h"
#include "pafich.h"
#include "planta.h"
#include "progvar.h"
#include "punto.h"
#include "rectan2.h"
#include "textuni.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "obrapath.h"
#include "velkdir.h"
#include "vtipoant.h"
#include "abacos.h"
#include "alivigas.h"
#include "cosmetic.h"
#include "defectos.h"
#include "fich0.h"
#include "lineas.h"
#include "momento.h"
#include "selobra.h"
#include "tramada.h"
#include "velkconf.h"
#include "velkstr.h"
#include "vigincl.h"
#include "vigueta.h"
#include "vikpilar.h"
#include "vdefobra.h"
#include "viguetas.h"
#include "obra.h"
#include "viga.h"
#include "vigsec.h"
#include "dlginfo.h"
#include "murobra.h"
#include "pretobra.h"
#include "vigmuro.h"
#include "tipoforj.h"
#include "defmath.h"

// Rebuilds one floor group from its binary file, of format 4 up to the current one, and reconciles
// it with what the job holds now. The file is loaded into memory and read section by section in
// stored order, later sections naming records of earlier ones by number; sections that other
// modules read go through the FILE and the memory position then follows it. What is read hangs
// from one lectura_t until the floor takes it, so a refusal thrown deep inside a section can be
// cleaned up in one place. Differences with the job are gathered as repairs, which registered
// callbacks carry out or which end the program with a message.
#define MODULO_FUENTE "leeplant"

/* ---------------------------------------------------------------- module state */

struct funciones_cambios_lectura_t {
    lpl_bab_borra_abacos_ids_t fptr_bab_borra_abacos_ids;
    lpl_parehpa_rehacer_panyo_t fptr_parehpa_rehacer_panyo;
    lpl_rv_rehacer_vigas_t fptr_rv_rehacer_vigas;
    lpl_rv_ver_vigas_dentro_panyos_t fptr_rv_ver_vigas_dentro_panyos;
};
// NULL until the rebuilding modules register. A reading also works without the table: each use
// tests it and leaves out the rebuild that needs it.
static funciones_cambios_lectura_t *s_funciones_cambios_lectura_planta = NULL;
// Raised by any section that had to alter what the file says. At the end of the reading it passes
// to the floor's own changed mark and is cleared by termina_lectura; the next reading asserts that
// it starts false.
static int16_t s_hayCambios_en_lectura = FALSO;
static int16_t s_pantallas_fuera = FALSO;   // a part names a shear wall out of range or of another group
int16_t lpl_hay_cambios_en_lectura(void) { return s_hayCambios_en_lectura; }

// The four callbacks are expected together and non-null. To put another set in place,
// lpl_libera_funciones_cambios_lectura_planta has to run first, since a second registration leaves
// the table as it was.
void lpl_registra_funciones_cambios_lectura_planta(lpl_bab_borra_abacos_ids_t bab_borra_abacos_ids,
                                                   lpl_parehpa_rehacer_panyo_t parehpa_rehacer_panyo,
                                                   lpl_rv_rehacer_vigas_t rv_rehacer_vigas,
                                                   lpl_rv_ver_vigas_dentro_panyos_t rv_ver_vigas_dentro_panyos)
{
    ASERTO_TEXTO(bab_borra_abacos_ids != NULL && parehpa_rehacer_panyo != NULL && rv_rehacer_vigas != NULL &&
                     rv_ver_vigas_dentro_panyos != NULL,
                 "fptr_bab_borra_abacos_ids != NULL && fptr_parehpa_rehacer_panyo != NULL && "
                 "fptr_rv_rehacer_vigas != NULL && fptr_rv_ver_vigas_dentro_panyos != NULL");
    ASERTO_TEXTO(s_funciones_cambios_lectura_planta == NULL, "s_funciones_cambios_lectura_planta == NULL");
    if (s_funciones_cambios_lectura_planta != NULL) return;   // keep the table registered first
    s_funciones_cambios_lectura_planta = (funciones_cambios_lectura_t *)mem_calloc(1, sizeof(funciones_cambios_lectura_t));
    s_funciones_cambios_lectura_planta->fptr_bab_borra_abacos_ids = bab_borra_abacos_ids;
    s_funciones_cambios_lectura_planta->fptr_parehpa_rehacer_panyo = parehpa_rehacer_panyo;
    s_funciones_cambios_lectura_planta->fptr_rv_rehacer_vigas = rv_rehacer_vigas;
    s_funciones_cambios_lectura_planta->fptr_rv_ver_vigas_dentro_panyos = rv_ver_vigas_dentro_panyos;
}

// Sets the pointer back to NULL after freeing, which is what lets a later registration through.
void lpl_libera_funciones_cambios_lectura_planta(void)
{
    ASERTO_TEXTO(s_funciones_cambios_lectura_planta != NULL, "s_funciones_cambios_lectura_planta != NULL");
    if (s_funciones_cambios_lectura_planta != NULL) mem_free(s_funciones_cambios_lectura_planta);
    s_funciones_cambios_lectura_planta = NULL;
}

BOOL lpl_funciones_registradas(void) { return s_funciones_cambios_lectura_planta != NULL; }

/* ---------------------------------------------------------------- reading from memory */

namespace {

// Thrown by lector_t::rechaza and caught in lpl_lee_planta. It carries a bare pointer, so the
// section text must outlive the unwinding: a literal, or the static buffer of lee_panyos.
struct rechazo_t {
    const char *seccion;
};

// A column as it stood when the file was written, to be compared with the job's column of today.
// Its index in the table is the number other sections use: counted from 0 by the supports, from 1
// by the shear-wall parts.
struct registro_pilar_t {
    std::string nombre;
    punto_t posicion{0.0, 0.0};
    punto_t rotulo{0.0, 0.0};
    int8_t posRotulo = 0;
    double dim1 = 0.0, dim2 = 0.0, angulo = 0.0;
    // 255 stands for a record without this value; compara_pilar then leaves out the comparison by
    // centres.
    uint8_t fijacion = 255;
    BOOL conCentro = FALSO;
    punto_t centro{0.0, 0.0};
    bigpilar_t *pilar = NULL;   // the group's column matched to it
};

// A cursor over the bytes of the file from the place where the reading began. The position i does
// not pass the size of b, so quedan cannot wrap, and base + i is the matching offset in the FILE,
// which por_fichero and lee_viga rely on to hand over and take back the position.
struct lector_t {
    std::vector<unsigned char> b;
    size_t i = 0;
    long base = 0;   // file offset of b[0]
    FILE *f = NULL;
    const char *seccion = "cabecera";
    int16_t F = 0;

    [[noreturn]] void rechaza() { throw rechazo_t{seccion}; }
    size_t quedan() const { return b.size() - i; }
    // Compares with what is left instead of adding n to the position, so that a huge count from a
    // damaged file cannot overflow the sum.
    void exige(uint64_t n)
    {
        if (n > quedan()) rechaza();
    }
    // Copied byte by byte because stored values follow one another without alignment. The position
    // moves only after the size has been checked, so a refusal leaves it on the value that failed.
    template <typename T> T raw()
    {
        exige(sizeof(T));
        T v;
        memcpy(&v, &b[i], sizeof(T));   // little-endian hosts, like every stored value of the suite
        i += sizeof(T);
        return v;
    }
    int16_t i16() { return raw<int16_t>(); }
    uint16_t u16() { return raw<uint16_t>(); }
    uint8_t u8() { return raw<uint8_t>(); }
    double f64() { return raw<double>(); }
    double f32() { return (double)raw<float>(); }
    // The braces matter: a braced list is evaluated from left to right, so x is read before y. The
    // same two calls as function arguments would have no fixed order.
    punto_t punto() { return punto_t{f64(), f64()}; }
    punto_t punto_float() { return punto_t{f32(), f32()}; }
    // A count of elements of at least `minimo` bytes each.
    int cuenta16(size_t minimo)
    {
        // The count is checked against the bytes left before anyone allocates for it. A count of
        // 1000 with a minimum of 16 needs 16000 bytes still to come; with fewer the file is
        // refused at once.
        const int16_t n = i16();
        if (n < 0) rechaza();
        exige((uint64_t)n * minimo);
        return n;
    }
    unsigned cuentau16(size_t minimo)
    {
        const uint16_t n = u16();
        exige((uint64_t)n * minimo);
        return n;
    }
    // Whether the counted array that starts here is present.
    BOOL presente()
    {
        // Only looks, without moving: skips two bytes and tests the next two, and anything but
        // zero means that the array is there. It needs four bytes left even for an absent array.
        exige(4);
        return b[i + 2] != 0 || b[i + 3] != 0;
    }
    std::string texto(size_t n)
    {
        // Moves by the full field width whatever the text holds, and gives the text up to its
        // first NUL. A field of 4 bytes holding P1 and two NULs gives P1 and advances 4.
        exige(n);
        std::string s((const char *)&b[i], n);
        i += n;
        const size_t fin = s.find('\0');
        return fin == std::string::npos ? s : s.substr(0, fin);
    }
    // int16 length + 1, then the text with its NUL; longer than `maximo` refuses.
    std::string con_nulo(size_t maximo)
    {
        // The stored length counts the NUL, hence the one extra allowed: a maximum of 31 accepts a
        // length of 32. A length of 0 gives an empty text.
        const int n = cuenta16(1);
        if ((size_t)n > maximo + 1) rechaza();
        return texto((size_t)n);
    }
    // A counted point list; `flotantes` for the panels' two 4-byte floats
    // a point of files before 64.
    lista_t *lista_puntos(std::vector<lista_t *> *propias, BOOL flotantes = FALSO)
    {
        // The list is entered in propias before its points are read, so a refusal halfway can
        // still free it. A caller that hands the list to an owner must take it out of propias
        // again, or it would be freed twice.
        const unsigned n = cuentau16(flotantes ? 8 : 16);
        lista_t *l = l_crear();
        propias->push_back(l);
        for (unsigned k = 0; k < n; k++) {
            punto_t p = flotantes ? punto_float() : punto();
            l_insertar_cola(p_crea(p.x, p.y), l);
        }
        return l;
    }
};

// One support entry of the file while its beams are being read. usos counts the piece ends that
// took it, and decides later whether it is freed as unused. lugares gathers the pieces with their
// stored places, because the support's own list can be filled in order only once the beams have
// been read.
struct apoyo_leido_t {
    apoyo_t *ap = NULL;
    // For a column it is an index from 0 into the column table; for a displaced support it is the
    // number, from 1, of the entry it is displaced from.
    int16_t n = 0;         // kind 1: column; kind 5: base
    int16_t trozos = 0;
    int usos = 0;
    // Several entries then share one apoyo_t, so whoever frees supports must pass over the entries
    // with this mark.
    BOOL alias = FALSO;    // the support of an entry before it (merged supports of a deleted column)
    std::vector<std::pair<int, trozo_viga_t *>> lugares;   // (place, piece)
};

// Everything a reading has made and the floor does not own yet. The destructor frees just the
// containers, not what they point to: a failing path has to call libera_todo, and a vector must be
// cleared as soon as its contents pass to the floor.
struct lectura_t {
    lector_t r;
    std::vector<registro_pilar_t> tabla;
    std::vector<apoyo_leido_t> apoyos;
    std::vector<apoyo_t *> apoyosExtra;   // second uses of a column entry and displaced copies
    std::vector<viga_t *> vigas;
    std::unordered_set<const viga_t *> ajenas;   // generated beams standing in vigas for the file's
    std::vector<pantalla_uni_t *> pantallas;
    std::vector<std::vector<int16_t>> vigasPantallas;   // their beam numbers until the beams are read
    std::vector<bigpilar_t *> partes;                   // parts read, until the floor owns them
    std::vector<lista_t *> puntos;                      // point lists read (freed on a refusal)
    lista_t *cargasp = NULL, *cargasl = NULL, *cargass = NULL;
    lista_t *pilares = NULL;
    // Deleted columns: per column record, the entry of their merged support
    // and how many supports it stands for; their names, once each.
    std::unordered_map<size_t, std::pair<size_t, int>> eliminados;
    std::vector<std::string> refEliminadas;
    std::vector<int16_t> numeroDeApoyosQueHabiaEnPilar;
    // Panels read, until the floor owns them; their stored waffle numbers;
    // the pieces whose one-panel flag is set; the hatch names they name.
    std::vector<vtipo_antiguo_t *> tiposAntiguos;   // one a beam of a file up to 51
    std::vector<panyo_t *> panyos;
    std::unordered_set<const trozo_viga_t *> unPanyo;
    array_t *tramadas = NULL;
    planta_uni_t *pl = NULL;   // the floor, once made
    // What the floor program must rebuild.
    std::vector<apoyo_t *> movidos;        // new column supports at their new points (owned)
    // Runs index for index with movidos; compara_pilar pushes to both, and the rebuilding callback
    // receives them as two parallel arrays.
    std::vector<punto_t> antiguas;         // their old points
    std::vector<apoyo_t *> apoyosEliminados;
    std::vector<viga_t *> rehacer, flotantes;
    std::vector<panyo_t *> recrear;
    lista_t *rehacerPanyos = NULL;   // what the slab model's check after reading hands back
    // Stays true while columns have at most slight changes. A moved column, or a dimension that
    // differs by more than 0.001, clears it, and avisa_y_termina chooses its message by it.
    BOOL pocosCambios = CIERTO;
    BOOL losasAntiguas = FALSO;

    ~lectura_t() = default;
    // Of these lists just the supports in movidos and the list rehacerPanyos itself are owned
    // here. The others point to beams, panels and supports of the floor, so they are emptied
    // without freeing anything.
    void libera_reparaciones()
    {
        for (apoyo_t *ap : movidos) ap_libera(ap);
        movidos.clear();
        antiguas.clear();
        apoyosEliminados.clear();
        rehacer.clear();
        flotantes.clear();
        recrear.clear();
        if (rehacerPanyos != NULL) l_destruir(rehacerPanyos);
        rehacerPanyos = NULL;
        refEliminadas.clear();
        numeroDeApoyosQueHabiaEnPilar.clear();
        eliminados.clear();
    }
    // Frees what a failed reading holds. The repair lists go first, since they point into what is
    // freed below. Before the floor exists its contents are still in the vectors; afterwards the
    // vectors are empty and the floor answers for them, so the two halves do not meet.
    void libera_todo()
    {
        libera_reparaciones();
        for (vtipo_antiguo_t *v : tiposAntiguos)
            if (v != NULL) vta_libera(v);
        tiposAntiguos.clear();
        for (panyo_t *pa : panyos) pa_libera(pa);
        panyos.clear();
        if (tramadas != NULL) arr_DestruirPunteros(tramadas, mem_free);
        tramadas = NULL;
        if (pl != NULL) {
            if (pl->nombre != NULL) cad_libera(pl->nombre);
            pl->nombre = NULL;
            pl_destruye(pl);
            pl = NULL;
        }
        for (viga_t *vi : vigas)
            if (ajenas.count(vi) == 0) vi_libera(vi);   // the generated ones stay the loader's
        vigas.clear();
        ajenas.clear();
        for (apoyo_leido_t &a : apoyos)
            if (a.ap != NULL && !a.alias) ap_libera(a.ap);
        apoyos.clear();
        for (apoyo_t *ap : apoyosExtra) ap_libera(ap);
        apoyosExtra.clear();
        for (pantalla_uni_t *s : pantallas) paun_libera(s, FALSO);
        pantallas.clear();
        for (bigpilar_t *bp : partes) {
            // Outside vdefLectPlanta the parts read were also put in the caller's column list.
            // They are taken out before being freed, or the list would keep pointers to freed
            // columns.
            if (pilares != NULL) {
                nodo_lista_t *m = l_buscar(l_condicion_igual, bp, pilares);
                if (m != NULL) l_extraer(m, pilares);
            }
            bp_libera(bp);
        }
        partes.clear();
        for (lista_t *l : puntos) l_liberar(l);
        puntos.clear();
        if (cargasp) l_destruir_con_datos(carp_libera, cargasp);
        if (cargasl) l_destruir_con_datos(carl_libera, cargasl);
        if (cargass) l_destruir_con_datos(cars_libera, cargass);
        cargasp = cargasl = cargass = NULL;
    }
};

}   // namespace

/* ---------------------------------------------------------------- sections */

static void lee_pilares(lectura_t &L)
{
    // Reads the column table, then ties each record to a column of the group. Fields that a format
    // lacks keep the defaults of registro_pilar_t. A record may stay without a column; lee_apoyos
    // then looks for it by place or takes it as deleted.
    lector_t &r = L.r;
    r.seccion = "pilares";
    const int F = r.F;
    // The smallest record: a 4-byte or 1-byte name field and four doubles.
    const int n = r.cuenta16(F >= 39 ? 2 + 1 + 32 : 4 + 32);
    L.tabla.resize((size_t)n);
    for (registro_pilar_t &p : L.tabla) {
        p.nombre = F >= 39 ? r.con_nulo(31) : r.texto(4);
        p.posicion = r.punto();
        p.rotulo.x = r.f64();
        p.rotulo.y = r.f64();
        // Clears label offsets that are no usable number: infinities, NaN and magnitudes from
        // about 9e15 on, where adding 1 no longer changes the value.
        for (double *v : {&p.rotulo.x, &p.rotulo.y})
            if (!std::isfinite(*v) || *v + 1.0 == *v) *v = 0.0;
        if (F >= 32) p.posRotulo = (int8_t)r.u8();
        if (F >= 7) p.dim1 = r.f64(), p.dim2 = r.f64(), p.angulo = r.f64();
        if (F >= 41) {
            p.fijacion = r.u8();
            p.centro = r.punto();
            p.conCentro = CIERTO;
        }
    }
    // The group's records take, in list order, the first unmatched record of their name.
    std::unordered_map<std::string, std::deque<size_t>> porNombre;
    // A queue for each name, because names can repeat. With two records P1 and three columns P1,
    // the first two columns take the records in order and the third stays unmatched, to be found
    // later by pilares_nuevos.
    for (size_t k = 0; k < L.tabla.size(); k++) porNombre[L.tabla[k].nombre].push_back(k);
    for (nodo_lista_t *m = l_primero(L.pilares); m != NULL; m = l_siguiente(m, L.pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(m);
        // Parts of shear walls are tied to their records in lee_pantallas, by wall number and
        // place instead of by name.
        if (bp_es_de_pantalla(bp)) continue;
        const char *nombre = bp_nombre(bp);
        auto it = porNombre.find(nombre != NULL ? nombre : "");
        if (it == porNombre.end() || it->second.empty()) continue;
        registro_pilar_t &p = L.tabla[it->second.front()];
        it->second.pop_front();
        p.pilar = bp;
        // Older files store no label position, so the column's own label is left as the job has
        // it.
        if (F >= 32) {
            bp->desplRotulo = p.rotulo;
            bp->posRotulo = p.posRotulo;
        }
    }
}

// A part's shear wall is not the job's to have in group ngr: past the job's
// shear walls, or standing in other groups.
static BOOL pantalla_fuera(uint16_t gl, uint16_t ngr)
{
    const obra_t *o = &vdefObra;
    if (o->pantallas == NULL || gl < 1 || gl > obra_num_pantallas(o)) return CIERTO;
    if (ngr > o->numGrupos) return CIERTO;
    // Wall numbers count from 1 and the job's query takes an index from 0. The range test above
    // has already turned away 0, which would wrap to 65535 here.
    return ip_num_pantalla_esta_en_grupo(o, (uint16_t)(gl - 1), ngr) == PANT_NO_EXISTE ? CIERTO : FALSO;
}

// Reads the shear walls: outlines, parts, beam numbers and data of each. Beam numbers are just
// noted, since beams come later in the file. With vdefLectPlanta the walls generated from the job
// are the ones that stay, and those read here serve to tie the column records to the generated
// parts before lpl_lee_planta frees them.
static void lee_pantallas(lectura_t &L, uint16_t ngrOrigen)
{
    lector_t &r = L.r;
    r.seccion = "pantallas";
    const int F = r.F;
    const int n = r.cuenta16(6);
    for (int k = 0; k < n; k++) {
        pantalla_uni_t *s = (pantalla_uni_t *)mem_calloc(1, sizeof(pantalla_uni_t));
        // Entered before its contents are read, so that a refusal in the middle of a wall finds it
        // in the list to be freed.
        L.pantallas.push_back(s);
        L.vigasPantallas.emplace_back();
        const int nc = r.cuenta16(2), np = r.cuenta16(2), nv = r.cuenta16(2);
        // Formats below 39 store no separate count: there is one datum a beam, and below each gets
        // the value 1 without anything being read.
        const int nd = F >= 39 ? r.cuenta16(2) : nv;
        if (nc > 0) s->contornos = (lista_t **)mem_calloc((size_t)nc, sizeof(lista_t *));
        if (np > 0) s->pilares = (bigpilar_t **)mem_calloc((size_t)np, sizeof(bigpilar_t *));
        s->ndatos = (int16_t)nd;
        s->datos = (uint16_t *)mem_calloc((size_t)nd + 1, sizeof(uint16_t));
        for (int c = 0; c < nc; c++) {
            s->contornos[c] = r.lista_puntos(&L.puntos);
            // The outline leaves the list of loose point lists as the wall takes it, and the
            // wall's count grows one by one, so the count covers just the outlines already stored
            // if the next one is refused.
            L.puntos.pop_back();   // the wall's from here
            s->ncontornos = (int16_t)(c + 1);
        }
        for (int c = 0; c < np; c++) {
            const uint16_t gl = F >= 58 ? r.u16() : r.u8();
            const punto_t centro = r.punto();
            const double dx = r.f64(), dy = r.f64(), ang = r.f64();
            const int col = r.i16();
            if (col < 1 || (size_t)col > L.tabla.size()) r.rechaza();
            if (pantalla_fuera(gl, ngrOrigen)) {
                // kept as read; the floor is marked changed and, outside the
                // floor entry, the reader reports it ("#1377#")
                s_pantallas_fuera = CIERTO;
                s_hayCambios_en_lectura = CIERTO;
            }
            registro_pilar_t &p = L.tabla[(size_t)col - 1];
            if (!vdefLectPlanta && p.pilar != NULL) r.rechaza();   // one part per column record
            // The part stands at the group's working floor with the outline of
            // its size, as the generator makes it.
            bigpilar_t *bp = bp_crea_de_pantalla(NULL, gl, (int16_t)vdef_planta_activa_grupo(ngrOrigen), centro.x,
                                                 centro.y, dx, dy, ang);
            // The outline reaches half the size to either side of the centre: a part of 0.30 by
            // 2.00 extends 0.15 and 1.00 each way before it is turned by its angle.
            bp_asigna_poligono(vik_rectangulo_pantalla(bp, dx / 2, dx / 2, dy / 2, dy / 2, ang), bp);
            L.partes.push_back(bp);
            s->pilares[c] = bp;
            s->npilares = (int16_t)(c + 1);
            // Two modes. When the walls read are kept, the new part joins the group's columns and
            // stands for its record. Otherwise the part is temporary, and the record is tied to a
            // generated part instead; with none of that wall at that centre, the record stays
            // unmatched.
            if (!vdefLectPlanta) {
                l_insertar_cola(bp, L.pilares);
                p.pilar = bp;
            } else if (p.pilar == NULL) {
                // The walls were generated from the job: the record stands for
                // the generated part of the same wall at the same place.
                for (nodo_lista_t *m = l_primero(L.pilares); m != NULL && p.pilar == NULL; m = l_siguiente(m, L.pilares)) {
                    bigpilar_t *g = (bigpilar_t *)l_dato(m);
                    if (bp_es_de_pantalla(g) && g->glpilar == gl && p_igual(&g->centro, &centro)) p.pilar = g;
                }
            }
        }
        // Numbers as stored, from 1; lpl_lee_planta checks them against the beam count once it is
        // known.
        for (int c = 0; c < nv; c++) L.vigasPantallas.back().push_back(r.i16());
        if (F >= 39)
            for (int c = 0; c < nd; c++) s->datos[c] = r.u16();
        else
            for (int c = 0; c < nd; c++) s->datos[c] = 1;
    }
}

// A column support of record reg on the group's column bp: when the column
// moved, the support follows it; when it moved or changed its size, a new
// support at the new point goes to the moved supports.
static void compara_pilar(lectura_t &L, const registro_pilar_t &reg, bigpilar_t *bp, punto_t *p)
{
    // Works on the point p of one support, changing it in place; the caller makes its support
    // there. What goes to movidos is a second, separate support for the rebuilding callback. At
    // most one entry is made for each call, so a column both moved and resized counts as moved.
    const int F = L.r.F;
    const BOOL pantalla = bp_es_de_pantalla(bp);
    punto_t antigua = reg.posicion, esperada = bp->centro;
    // From format 7 an ordinary column is compared by its insertion point. If its fijacion differs
    // from the stored one, the two insertion points do not describe the same spot of the column,
    // so the stored and present centres are compared instead.
    if (F >= 7 && !pantalla) {
        esperada = punto_t{0.0, 0.0};
        gl_posicion(bp->glpilar, &esperada);
        if (reg.conCentro && reg.fijacion != 255 && reg.fijacion != (uint8_t)(gl_fijacion(bp->glpilar) & 0xFF)) {
            antigua = reg.centro;
            esperada = bp->centro;
        }
    } else if (pantalla && F < 40)
        esperada = reg.posicion;
    const double dx = esperada.x - antigua.x, dy = esperada.y - antigua.y;
    // The support follows by the same displacement. A column that goes from (5.00, 3.00) to (5.10,
    // 3.00) gives dx = 0.10, so a support at (5.05, 3.00) passes to (5.15, 3.00) and the old point
    // is kept in antiguas.
    if (fabs(dx) > 0.00005 || fabs(dy) > 0.00005) {
        L.antiguas.push_back(*p);
        p->x += dx, p->y += dy;
        L.movidos.push_back(ap_crea(APO_PILAR, p_crea(p->x, p->y), bp));
        L.pocosCambios = FALSO;
        s_hayCambios_en_lectura = CIERTO;
        return;
    }
    if (F < 7 || pantalla) return;
    double d1 = 0.0, d2 = 0.0, ang = 0.0;
    // A circular column gives its radius as first dimension and leaves the second and the angle at
    // 0, so the record is compared with those zeros.
    if (bp_es_circ(bp))
        d1 = bp_radio(bp);
    else {
        bp_dimensiones(bp, &d1, &d2);
        ang = bp_angulo(bp);
    }
    const double e1 = fabs(d1 - reg.dim1), e2 = fabs(d2 - reg.dim2), ea = fabs(ang - reg.angulo);
    if (e1 > 0.00005 || e2 > 0.00005 || ea > 0.00005) {
        L.antiguas.push_back(*p);
        L.movidos.push_back(ap_crea(APO_PILAR, p_crea(p->x, p->y), bp));
        // Two thresholds: from 0.300 to 0.3005 the support is listed but the changes still count
        // as few; from 0.30 to 0.35 they do not. A change of angle alone lists the support without
        // clearing the mark.
        if (e1 > 0.001 || e2 > 0.001) L.pocosCambios = FALSO;
        s_hayCambios_en_lectura = CIERTO;
    }
}

// Two passes. The first makes a support for each entry, by kind; the second ties displaced
// supports to their bases, which may stand later in the file. An entry with no column left turns
// into a free end.
static void lee_apoyos(lectura_t &L)
{
    lector_t &r = L.r;
    r.seccion = "apoyos";
    const int F = r.F;
    const int n = r.cuenta16(1 + 16 + 2 + 2);
    // Sized once, before any entry is filled: the code below takes the index of an entry from its
    // address, and references to entries are held while others are read.
    L.apoyos.resize((size_t)n);
    for (apoyo_leido_t &a : L.apoyos) {
        const uint8_t tipo = r.u8();
        if (tipo < APO_PILAR || tipo > APO_VIGA_D2) r.rechaza();
        const punto_t p = r.punto();
        a.n = r.i16();
        if (tipo == APO_PILAR) {
            if (a.n < 0 || (size_t)a.n >= L.tabla.size()) r.rechaza();
            registro_pilar_t &reg = L.tabla[(size_t)a.n];
            bigpilar_t *bp = reg.pilar;
            if (bp == NULL) {
                // A column renamed: the group's unmatched column at the same place.
                std::unordered_set<const bigpilar_t *> usados;
                // Gathered afresh each time because the matches grow during this loop: a column
                // given to one renamed record must not be given to another.
                for (const registro_pilar_t &q : L.tabla)
                    if (q.pilar != NULL) usados.insert(q.pilar);
                for (nodo_lista_t *m = l_primero(L.pilares); bp == NULL && m != NULL; m = l_siguiente(m, L.pilares)) {
                    bigpilar_t *c = (bigpilar_t *)l_dato(m);
                    if (usados.count(c) == 0 && !bp_es_de_pantalla(c) && fabs(c->centro.x - reg.posicion.x) < 0.00005 &&
                        fabs(c->centro.y - reg.posicion.y) < 0.00005)
                        bp = c;
                }
                if (bp != NULL) {
                    // Written into the record, so the remaining supports of the same column find
                    // it directly and the search is not repeated.
                    reg.pilar = bp;
                    s_hayCambios_en_lectura = CIERTO;
                }
            }
            if (bp != NULL) {
                punto_t q = p;
                compara_pilar(L, reg, bp, &q);
                a.ap = ap_crea(APO_PILAR, p_crea(q.x, q.y), bp);
            } else {
                // The column was deleted: one free end for all its supports,
                // at the mean of their points.
                s_hayCambios_en_lectura = CIERTO;
                auto it = L.eliminados.find((size_t)a.n);
                if (it == L.eliminados.end()) {
                    // The first support of a deleted column makes the free end and notes which
                    // entry holds it; later supports of that column share it through the alias
                    // mark.
                    a.ap = ap_crea(APO_NADA, p_crea(p.x, p.y), NULL);
                    L.eliminados.emplace((size_t)a.n, std::make_pair((size_t)(&a - &L.apoyos[0]), 1));
                    L.refEliminadas.push_back(reg.nombre);
                    L.numeroDeApoyosQueHabiaEnPilar.push_back(1);
                    L.apoyosEliminados.push_back(a.ap);
                } else {
                    apoyo_t *primero = L.apoyos[it->second.first].ap;
                    const int k = ++it->second.second;
                    // A running mean without keeping the points. With x values 2, 4 and 6 it goes
                    // from 2 to 2 + 2/2 = 3 and then to 3 + 3/3 = 4.
                    primero->punto.x += (p.x - primero->punto.x) / k;
                    primero->punto.y += (p.y - primero->punto.y) / k;
                    // The reference point is put back on the end each time the mean moves it.
                    ap_asigna_punto_referencia(&primero->punto, primero, 1);
                    a.ap = primero;
                    a.alias = CIERTO;
                    for (size_t j = 0; j < L.apoyosEliminados.size(); j++)
                        if (L.apoyosEliminados[j] == primero) L.numeroDeApoyosQueHabiaEnPilar[j]++;
                }
                ASERTO_TEXTO(L.refEliminadas.size() == L.numeroDeApoyosQueHabiaEnPilar.size(),
                             "fil_componentes(s_ref_eliminadas) == (int)arr_GetNumElementos(numeroDeApoyosQueHabiaEnPilar)");
            }
        } else if (tipo == APO_VIGA_D2) {
            // The base is a number from 1 within this same section, so it can be checked against n
            // although the entry may not have been read yet.
            if (a.n < 1 || a.n > n) r.rechaza();
            a.ap = ap_crea(APO_VIGA_D2, p_crea(p.x, p.y), NULL);
        } else {
            // The field that holds a column index in other kinds is here the length of the
            // reference text, at most 4 characters, 0 for none.
            if (a.n < 0 || a.n > 4) r.rechaza();
            a.ap = ap_crea((int8_t)tipo, p_crea(p.x, p.y), NULL);
            if (a.n > 0) {
                const std::string t = r.texto((size_t)a.n);
                ap_asigna_referencia(t.c_str(), a.ap);
            }
            const punto_t q = r.punto();
            const int8_t marca = F >= 32 ? (int8_t)r.u8() : 1;   // placed automatically, as made
            ap_asigna_punto_referencia(&q, a.ap, marca);
        }
        a.trozos = r.i16();
        if (a.trozos < 0) r.rechaza();
    }
    // Displaced supports and their bases.
    for (size_t k = 0; k < L.apoyos.size(); k++) {
        apoyo_leido_t &a = L.apoyos[k];
        if (a.ap->tipo != APO_VIGA_D2) continue;
        apoyo_leido_t &b = L.apoyos[(size_t)a.n - 1];
        // A displaced support must rest on one that is not displaced itself. This keeps the chain
        // one step long, which apoyo_de_extremo and the freeing of unused supports count on.
        if (b.ap->tipo == APO_VIGA_D2) r.rechaza();
        a.ap->pilar_o_trozos = b.ap;
        if (b.ap->tipo == APO_VIGA) {
            // A beam support that serves as base must be of the kind that says so. A file where it
            // is not is corrected here and the floor counted as changed.
            ap_asigna_tipo(APO_VIGA_D1, b.ap);
            s_hayCambios_en_lectura = CIERTO;
        }
    }
}

// Gives the support for one end of a piece, from its number counted from 1, and notes the piece
// for the support's list. lugar is the stored place in that list, from 1; 0 means that no place is
// known and the piece goes to the end.
static apoyo_t *apoyo_de_extremo(lectura_t &L, int numero, int lugar, trozo_viga_t *t)
{
    lector_t &r = L.r;
    if (numero < 1 || (size_t)numero > L.apoyos.size()) r.rechaza();
    apoyo_leido_t &a = L.apoyos[(size_t)numero - 1];
    apoyo_t *ap = a.ap;
    const int8_t stored = ap->tipo;
    if (stored == APO_PILAR || stored == APO_VIGA_D2) {
        // A support on a column keeps no list of pieces, so a place other than 0 contradicts the
        // entry.
        if (lugar != 0 && stored == APO_PILAR) r.rechaza();
        // Supports of these two kinds belong to a single piece end. The first use takes the
        // entry's own support; from the second on a copy is made on the same column or base, kept
        // in apoyosExtra until the beams own it.
        if (a.usos++ > 0) {
            // An entry of one piece end used again: a support of its own.
            apoyo_t *c = ap_crea(stored, p_crea(ap->punto.x, ap->punto.y), ap->pilar_o_trozos);
            L.apoyosExtra.push_back(c);
            ap = c;
            s_hayCambios_en_lectura = CIERTO;
        }
    } else
        a.usos++;
    if (stored != APO_PILAR) {
        // The list that holds the piece: its own, or its base's.
        apoyo_leido_t *lista = &a;
        // A displaced support has no list of its own: the piece is listed in its base. If that
        // base stands on a column there is no list at all and nothing is noted.
        if (stored == APO_VIGA_D2) lista = &L.apoyos[(size_t)a.n - 1];
        if (lista->ap->tipo != APO_PILAR) {
            // This bound is what allows lpl_lee_planta to use the place as an index into a vector
            // of trozos elements.
            if (lugar < 0 || lugar > lista->trozos) r.rechaza();
            lista->lugares.emplace_back(lugar, t);
        }
    }
    return ap;
}

// The legacy beam-type record of files up to 51, converted once the floor exists.
static vtipo_antiguo_t *lee_tipo_antiguo(lector_t &r)
{
    // How many bytes follow depends on the kind, and a double that is not used closes the record
    // in each case. Skipping that last read would shift the rest of the beam.
    const int8_t tipo = (int8_t)r.u8();
    vtipo_antiguo_t *v = NULL;
    switch ((uint8_t)tipo) {
    case 0: case 6: case 7: case 26: case 27: case 28: case 31:
        v = vta_crea(tipo, NULL, 0.0f, 0, 0);
        break;
    case 5: {
        r.exige(24);
        const double d[3] = {r.f64(), r.f64(), r.f64()};
        // Below format 20 one more double stands before the heel value and is dropped; from 20 the
        // family and type numbers follow it instead, and older records take 1 and 0.
        if (r.F < 20) r.f64();
        const float tacon = (float)r.f64();
        uint8_t familia = 1, tp = 0;
        if (r.F >= 20) familia = (uint8_t)r.i16(), tp = (uint8_t)r.i16();
        v = vta_crea(tipo, d, tacon, familia, tp);
        break;
    }
    default: {
        r.exige(24);
        const double d[3] = {r.f64(), r.f64(), r.f64()};
        v = vta_crea(tipo, d, 0.0f, 0, 0);
    }
    }
    r.f64();
    return v;
}

// Reads one beam with its pieces, ends, section and label. The beam enters L.vigas as soon as it
// exists, so that a refusal further down still frees it, and its position there is the number by
// which walls, panels and alignments name it.
static viga_t *lee_viga(lectura_t &L)
{
    lector_t &r = L.r;
    const int F = r.F;
    double ancho = r.f64();
    // Widths of these formats are brought to 4 decimals: a stored 0.300000012 becomes 0.3.
    if (F < 65) ancho = round(ancho * 10000.0) / 10000.0;
    const double flecha = F >= 6 ? r.f64() : 0.0;
    const int8_t ladoOrg = (int8_t)r.u8(), ladoExt = (int8_t)r.u8();
    const int nt = r.cuenta16(F >= 9 ? 10 : 6);
    datosSeccionViga sec;
    vsec_inicia(&sec);
    sec.ancho = ancho;
    viga_t *vi = vi_crea(0.0, NULL, 0, &sec);
    L.vigas.push_back(vi);
    if (nt > 0) {
        vi->trozos_viga = (trozo_viga_t **)mem_calloc((size_t)nt, sizeof(trozo_viga_t *));
        vi->num_trozos_viga = (uint16_t)nt;
    }
    for (int k = 0; k < nt; k++) {
        trozo_viga_t *t = trv_crea(NULL, NULL, NULL, 0, NULL, 0, vi);
        vi->trozos_viga[k] = t;
        const int org = r.i16();
        // Formats below 9 store no places, so the pieces go to their supports' lists in the order
        // in which the beams are read.
        const int lorg = F >= 9 ? r.i16() : 0;
        const int ext = r.i16();
        const int lext = F >= 9 ? r.i16() : 0;
        // The mark is kept aside by piece address. lee_panyo uses it to put the one panel on both
        // sides, where otherwise the second side would wait for another panel.
        if (r.i16() == 1) L.unPanyo.insert(t);   // one panel on both sides: the panels are read later
        t->apOrg = apoyo_de_extremo(L, org, lorg, t);
        t->apExt = apoyo_de_extremo(L, ext, lext, t);
    }
    // One entry for each beam of such a file, which keeps this vector index for index with
    // L.vigas; the conversion needs the floor and is done after it is made.
    if (F <= 51) L.tiposAntiguos.push_back(lee_tipo_antiguo(r));
    for (int e = 0; e < 2; e++) {
        const unsigned n = r.cuentau16(F >= 64 ? 16 : 8);
        punto_t *p = n > 0 ? (punto_t *)mem_malloc(n * sizeof(punto_t)) : NULL;
        // Formats below 64 hold these points as pairs of 4-byte floats, hence the 8 bytes a point
        // in the count above.
        for (unsigned k = 0; k < n; k++) p[k] = F >= 64 ? r.punto() : r.punto_float();
        if (e == 0) vi->puntos_org = p, vi->num_puntos_org = (uint16_t)n;
        else vi->puntos_ext = p, vi->num_puntos_ext = (uint16_t)n;
    }
    for (int e = 0; e < 2; e++) {
        const unsigned n = r.cuentau16(2);
        segViga_t *s = n > 0 ? (segViga_t *)mem_malloc(n * sizeof(segViga_t)) : NULL;
        if (e == 0) vi->segs_org = s, vi->num_seg_org = (uint16_t)n;
        else vi->segs_ext = s, vi->num_seg_ext = (uint16_t)n;
        const unsigned puntos = e == 0 ? vi->num_puntos_org : vi->num_puntos_ext;
        for (unsigned k = 0; k < n; k++) {
            s[k].org = r.u8();
            s[k].ext = r.u8();
            // The two fields are treated differently: an org above 3 is replaced by 0, while an
            // ext that names no point of this same end refuses the file. With 4 points the highest
            // ext accepted is 3.
            if (s[k].org > 3) s[k].org = 0;
            if (s[k].ext >= puntos) r.rechaza();
        }
    }
    const unsigned nesp = r.cuentau16(16);
    // There are either no special points or exactly four.
    if (nesp != 0 && nesp != 4) r.rechaza();
    if (nesp == 4) {
        vi->puntos_esp = (punto_t *)mem_malloc(4 * sizeof(punto_t));
        for (int k = 0; k < 4; k++) vi->puntos_esp[k] = r.punto();
        vi->num_puntos_esp = 4;
    }
    if (F >= 52) {
        // The section block: its size and type checked here, so that its
        // reader never meets the end of the file nor a damaged type.
        const size_t version = F >= 74 ? 2 : 0;
        // Looks ahead without moving. From format 74 a 2-byte version comes first, then the type
        // and two flag bytes that may be 0 or 1; older files begin with the type.
        r.exige(version + 2);
        uint16_t tipo;
        memcpy(&tipo, &r.b[r.i + version], 2);
        const tipo_viga_info_t *info = vi_info_tipo(tipo);
        if (info == NULL || !info->valido) r.rechaza();
        r.exige(version + 4);
        if (r.b[r.i + version + 2] > 1 || r.b[r.i + version + 3] > 1) r.rechaza();
        if (version) {
            uint16_t v;
            memcpy(&v, &r.b[r.i], 2);
            if (v > VSEC_VERSION) r.rechaza();
        }
        // The least the block can take. A job-wall beam of format 74 needs 2 + 2 + 2 + 64 + 4 + 16
        // + 54 = 144 bytes, an ordinary beam of format 52 needs 72.
        r.exige(version + 2 + 2 + 64 + 4 + (F > 52 ? 16 : 0) + (F > 60 && tipo == VMURO_OBRA ? 54 : 0));
        const long antes = r.base + (long)r.i;
        // The section's own reader works on the FILE, so it is placed where the memory cursor
        // stands and the cursor then takes up the position it left. A position before the start or
        // beyond the bytes loaded refuses the file.
        lc_fseek(r.f, (int32_t)antes, SEEK_SET);
        vsec_lee_o_graba(&vi->secViga, r.F, version ? CIERTO : FALSO, r.f, FALSO, CIERTO);
        const long despues = lc_ftell(r.f);
        if (despues < antes || (size_t)(despues - r.base) > r.b.size()) r.rechaza();
        r.i = (size_t)(despues - r.base);
    }
    vi->flecha = (float)flecha;
    vi->ladoOrg = ladoOrg, vi->ladoExt = ladoExt;
    if (F >= 5) vi->estado = r.u8();
    // The state must be one the program knows; below format 5 the beam keeps the state it was
    // created with.
    if (vi->estado > VTOCADA) r.rechaza();
    vi->serieArmado = F >= 14 ? r.u8() : 0;
    if (F >= 17) vi->conexionOrg = r.u8(), vi->conexionExt = r.u8();
    if (F >= 19) vi->momMinNeg = (int8_t)r.u8(), vi->momMinPos = (int8_t)r.u8();
    if (F >= 39) vi->coefEmpotramiento[0] = r.u16(), vi->coefEmpotramiento[1] = r.u16();
    if (F >= 30) {
        vi->rotuloAuto = r.u8();
        vi->rotuloLado = r.u8();
        vi->rotuloDx = (float)r.f32();
        vi->rotuloDy = (float)r.f32();
        const int n = r.cuenta16(1);
        if (n > 0) {
            const std::string t = r.texto((size_t)n);
            // The stored text need not end in NUL, and texto cuts it at the first one; the copy is
            // sized from the cut text and includes its own terminator.
            vi->rotuloTexto = (char *)mem_malloc(t.size() + 1);
            memcpy(vi->rotuloTexto, t.c_str(), t.size() + 1);
        }
    }
    if (F >= 36) vi->flechaSCU = r.i16();
    return vi;
}

/* ---------------------------------------------------------------- old points */

static double redondea(double v, double escala) { return std::round(v * escala) / escala; }

// Points of files before 65 were once stored in single precision: rounded
// to 4 decimals when that is what they were, else to 12.  From 65 only the
// noise of the last digits is taken away.  muro: an end that keeps its
// coordinates, each coordinate rounded to 4 decimals only when it is that
// close to them.
static punto_t corrige_punto(punto_t p, int F, BOOL muro = FALSO)
{
    // Both coordinates have to lie close to their 4-decimal values for the first return. In format
    // 60, 1.2000000477 is 0.00000005 from 1.2 and becomes 1.2; 1.23456 is 0.00004 from 1.2346 and
    // keeps its 12 decimals.
    const double x12 = redondea(p.x, 1e12), y12 = redondea(p.y, 1e12), x4 = redondea(p.x, 1e4), y4 = redondea(p.y, 1e4);
    const double tol = F < 65 ? 0.000005 : 0.000000000005;
    if (fabs(x12 - x4) <= tol && fabs(y12 - y4) <= tol) return punto_t{x4, y4};
    // From 65 a point that does not lie on the 4-decimal grid is given back exactly as stored,
    // without rounding to 12 decimals.
    if (F >= 65) return p;
    if (!muro) return punto_t{x12, y12};
    // Here each coordinate is judged alone and with a closer tolerance, so an end of a wall can
    // have x rounded while y keeps its stored value.
    return punto_t{fabs(x12 - x4) <= 0.000001 ? x4 : p.x, fabs(y12 - y4) <= 0.000001 ? y4 : p.y};
}

static lista_t *lista_puntos_corregida(lector_t &r, std::vector<lista_t *> *propias, BOOL flotantes = FALSO)
{
    lista_t *l = r.lista_puntos(propias, flotantes);
    // Corrected in place, before anything else refers to the points. From 65 the list is left as
    // read.
    if (r.F < 65)
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
            punto_t *p = (punto_t *)l_dato(n);
            *p = corrige_punto(*p, r.F);
        }
    return l;
}

/* ---------------------------------------------------------------- loads */

static void lee_cargas(lectura_t &L)
{
    // Reads point, line and surface loads into three lists that lectura_t owns until the floor
    // takes them. The three lists are made before the first count is read, so the cleaning up
    // finds them even if that count is refused.
    lector_t &r = L.r;
    r.seccion = "cargas";
    const int F = r.F;
    // Loads of files before 48 written in the unit setting 1 were in kN.
    const BOOL kN = F < 48 && def_indice_unidades() == 1 && conf_modo_normal();
    auto valor = [&](double v) {
        if (!kN) return v;
        s_hayCambios_en_lectura = CIERTO;
        // A stored 9.81 becomes 10.2. Each converted load marks the floor as changed, so the new
        // values reach the file when the floor is saved.
        return v * 10.2 / 9.81;
    };
    auto punto = [&]() {
        const punto_t p = r.punto();
        return F < 65 ? corrige_punto(p, F) : p;
    };
    L.cargasp = l_crear();
    L.cargasl = l_crear();
    L.cargass = l_crear();
    // The least a point load takes is 16 bytes of point, 8 of value and 1 of hypothesis; a line
    // load has a second point and so 41.
    unsigned n = r.cuentau16(25);
    for (unsigned k = 0; k < n; k++) {
        const punto_t p = punto();
        const double v = valor(r.f64());
        const int8_t h = (int8_t)r.u8();
        l_insertar_cola(car_crea(p_crea(p.x, p.y), v, h), L.cargasp);
    }
    n = r.cuentau16(41);
    for (unsigned k = 0; k < n; k++) {
        const punto_t p = punto(), q = punto();
        const double v = valor(r.f64());
        const int8_t h = (int8_t)r.u8();
        l_insertar_cola(carl_crea(p_crea(p.x, p.y), p_crea(q.x, q.y), v, h), L.cargasl);
    }
    n = r.cuentau16(2 + 2 + 40 + 2 + 9);
    for (unsigned k = 0; k < n; k++) {
        // Marks where the lists of this load begin in L.puntos. While it is being read they can be
        // freed from there; the resize below drops them together once the last field is in, and
        // from then on nothing in this round can refuse.
        const size_t propias = L.puntos.size();
        lista_t *ext = lista_puntos_corregida(r, &L.puntos);
        const unsigned nh = r.cuentau16(2);
        std::vector<lista_t *> leidos;
        for (unsigned h = 0; h < nh; h++) leidos.push_back(lista_puntos_corregida(r, &L.puntos));
        const punto_t p1 = punto(), p2 = punto();
        const double a = r.f64();
        lista_t *kept = lista_puntos_corregida(r, &L.puntos);
        const double v = valor(r.f64());
        const int8_t hip = (int8_t)r.u8();
        // The load owns them from here.
        L.puntos.resize(propias);
        lista_t *huecos = l_crear();
        for (lista_t *h : leidos) l_insertar_cola(h, huecos);
        recinto_huecos_t *rec = co_crea_recinto(ext);
        // The enclosure comes with a list of holes of its own. It is exchanged for the one read
        // when there are holes, and otherwise the new empty list is the one destroyed, so that one
        // of the two remains.
        if (l_longitud(huecos) > 0) {
            l_destruir(rec->huecos);
            rec->huecos = huecos;
        } else
            l_destruir(huecos);
        // An empty list is stored as no list.
        if (l_longitud(kept) == 0) {
            l_destruir(kept);
            kept = NULL;
        }
        contorno_carga_t *co = co_crea(rec, rt_crea(p_crea(p1.x, p1.y), p_crea(p2.x, p2.y), a), kept);
        l_insertar_cola(car_crea(co, v, hip), L.cargass);
    }
}

/* ---------------------------------------------------------------- sections read by their owners */

// The file from the reader's place, for a module that reads its section
// itself; back in memory afterwards, never past what the file holds.
template <typename F> static auto por_fichero(lector_t &r, F lee)
{
    // Lets another module read from the FILE at the cursor's place, then moves the cursor to where
    // it stopped. The position is checked against the bytes loaded, as a reader might run past the
    // end or go back. The function passed must return a value, which is why the readers with no
    // result return 0.
    lc_fseek(r.f, (int32_t)(r.base + (long)r.i), SEEK_SET);
    auto v = lee(r.f);
    const long despues = lc_ftell(r.f);
    if (despues < r.base + (long)r.i || (size_t)(despues - r.base) > r.b.size()) r.rechaza();
    r.i = (size_t)(despues - r.base);
    return v;
}

/* ---------------------------------------------------------------- panels */

// A plain file name: no separator, drive or parent folder.
static BOOL nombre_plano(const std::string &n)
{
    // Two dots in a row are turned away anywhere in the name, so a..b does not count as plain
    // either. The name comes from the floor file and is about to become part of a path.
    return !n.empty() && n.find_first_of("/\\:") == std::string::npos && n.find("..") == std::string::npos;
}

// The floor-type name of an old panel: a name that is not a valid base
// name is cut to 8 characters and normalised, and a file of the old name in
// the job's data folder takes the new name when none has it yet.
static std::string nombre_forjado_antiguo(const std::string &nombre)
{
    char b[16];
    snprintf(b, sizeof b, "%.8s", nombre.c_str());
    if (vdir_nombre_base_valido(b)) return b;
    char nuevo[9];
    // At most 8, which leaves room for the terminator in the 9 characters of nuevo.
    const int n = (int)strnlen(nombre.c_str(), 8);
    vdir_normaliza_nombre(nombre.c_str(), nuevo, n);
    nuevo[n] = '\0';
    if (vdefObra.nombre != NULL && nombre_plano(nombre) && nombre_plano(nuevo) && nombre != nuevo) {
        char *viejo = opath_fichero_dat(vdefObra.nombre, nombre.c_str());
        char *destino = opath_fichero_dat(vdefObra.nombre, nuevo);
        // If the new name is already taken the old file stays where it is and the panel uses the
        // existing one.
        if (vdir_existe_fichero(viejo) && !vdir_existe_fichero(destino)) vdir_rename(viejo, destino);
        cad_libera(viejo);
        cad_libera(destino);
    }
    return nuevo;
}

// Reads one panel with its pieces, joists, moments, outlines and type data. Several fields exist
// only in a range of formats or for one kind, so the order of the tests is the order of the bytes.
// The slot momentos holds a different thing by kind: moment records, the point of a slab or the
// number of a waffle panel.
static panyo_t *lee_panyo(lectura_t &L)
{
    lector_t &r = L.r;
    const int F = r.F;
    int32_t tipo = 0;
    if (F >= 66) {
        tipo = r.u16();
        if (tipo < PANYO_HUECO || tipo > PANYO_LOSA_CIMENTACION) r.rechaza();
    }
    const double entre = r.f64(), ancho = r.f64(), alto = r.f64();
    // The sizes are tested before they are turned into hundredths below, since rounding a NaN or a
    // huge value to an integer has no defined result.
    if (!std::isfinite(entre) || !std::isfinite(ancho) || !std::isfinite(alto) || fabs(entre) > 2.55 ||
        fabs(ancho) > 2.55 || fabs(alto) > 655.35)
        r.rechaza();
    // These formats carry no kind field and the joist spacing tells it: 0.00 to 0.03 are codes, so
    // 0.03 gives 3 and a waffle panel, while 0.70 gives 70 and a one-way panel. Negative spacings
    // are refused like 4 to 9.
    if (F < 66) {
        const long e = lround(entre * 100);
        if (e == 0) tipo = PANYO_HUECO;
        else if (e == 1) tipo = PANYO_LOSA;
        else if (e == 2) tipo = PANYO_ABACO;
        else if (e == 3) tipo = PANYO_RETICULAR;
        else if (e >= 10) tipo = PANYO_UNIDIR;
        else r.rechaza();   // 4 to 9 name no kind
    }
    int forma = 0;
    {
        r.exige(2);
        int16_t v;
        memcpy(&v, &r.b[r.i], 2);
        // The field may be missing, and the value decides: from 0 to 10 it is taken and skipped;
        // anything else belongs to the next field, so the cursor stays and the form is 0.
        if (v >= 0 && v <= 10) forma = v, r.i += 2;   // else the field is absent
    }
    punto_t punto{0.0, 0.0};
    std::string nombre;
    // With form 0 the type name is made from the sizes in hundredths: spacing 0.70, width 0.12 and
    // depth 0.25 give 70012025. Form 1 brings neither point nor name.
    if (forma == 0) {
        char b[32];
        snprintf(b, sizeof b, "%02ld%03ld%03ld", lround(entre * 100), lround(ancho * 100), lround(alto * 100));
        nombre.assign(b, strnlen(b, 8));
    } else if (forma >= 2) {
        punto = F >= 64 ? r.punto() : r.punto_float();
        if (F < 65) punto = corrige_punto(punto, F);
        nombre = r.con_nulo(8);
        if (!nombre.empty()) nombre = nombre_forjado_antiguo(nombre);
    }
    const double angulo = r.f64();
    // The size of a reference includes the side from format 53 on. As the count guarantees the
    // bytes of all of them, the reads in the loop below cannot fail.
    const int nt = r.cuenta16(F >= 53 ? 6 : 4);
    lista_t *trozos = l_crear();
    std::vector<std::pair<trozo_viga_t *, int32_t>> lados;
    for (int k = 0; k < nt; k++) {
        const int nv = r.i16(), it = r.i16();
        const int32_t lado = F >= 53 ? r.u16() : LADO_TRV_NO_ASIGNADO;
        // Beams are numbered from 1 and their pieces from 0. The local list is unknown to
        // lectura_t, so it has to be destroyed by hand before each refusal in this loop.
        if (nv < 1 || (size_t)nv > L.vigas.size() || lado > LADO_TRV_DER) {
            l_destruir(trozos);
            r.rechaza();
        }
        viga_t *vi = L.vigas[(size_t)nv - 1];
        if (it < 0 || it >= vi->num_trozos_viga) {
            l_destruir(trozos);
            r.rechaza();
        }
        trozo_viga_t *t = vi->trozos_viga[it];
        // A piece named twice would take both sides with the same panel and shut out the neighbour
        // that belongs on the other.
        for (auto &[u, l] : lados)
            if (u == t) {
                l_destruir(trozos);
                r.rechaza();   // a piece twice in one panel
            }
        lados.emplace_back(t, lado);
        l_insertar_cola(t, trozos);
    }
    panyo_t *pa = pa_crea(tipo, entre, ancho, alto, tipo == PANYO_HUECO ? NULL : p_crea(punto.x, punto.y), angulo,
                          trozos, nombre.c_str(), 0, 0, NULL);
    l_destruir(trozos);
    L.panyos.push_back(pa);
    pa->angulo = angulo;
    // A piece has room for two panels. The first to name it takes side 0 and the next side 1; a
    // piece marked in unPanyo takes this panel on both sides at once and therefore has to be free
    // of others.
    for (auto &[t, lado] : lados) {
        if (L.unPanyo.count(t) != 0) {
            if (t->panyo1 != NULL || t->panyo2 != NULL) r.rechaza();
            t->panyo1 = t->panyo2 = pa;
            t->lados[0] = t->lados[1] = lado;
        } else if (t->panyo1 == NULL) {
            t->panyo1 = pa;
            t->lados[0] = lado;
        } else if (t->panyo2 == NULL) {
            t->panyo2 = pa;
            t->lados[1] = lado;
        } else
            r.rechaza();   // a third panel beside a piece
    }
    const BOOL bidir = pa_bidireccional(pa);
    // The same stored number means two things: for a two-way panel it is a value kept as it is in
    // the pointer slot, and for the rest it is a count of offsets that follow. Code that frees or
    // walks the slot must ask pa_bidireccional first.
    const int m = r.i16();
    if (bidir)
        pa->alineaciones_viguetas = (void *)(uintptr_t)(uint16_t)m;
    else {
        if (m < 0) r.rechaza();
        r.exige((uint64_t)m * 8);
        if (m > 0) {
            lista_t *al = l_crear();
            pa->alineaciones_viguetas = al;
            for (int k = 0; k < m; k++) {
                double *d = (double *)mem_malloc(sizeof(double));
                *d = r.f64();
                l_insertar_cola(d, al);
            }
            // The offsets were still read, because the cursor has to pass them, and are then
            // dropped for the other kinds.
            if (tipo != PANYO_UNIDIR) {   // only one-way panels keep offsets
                l_destruir_con_datos(mem_free, al);
                pa->alineaciones_viguetas = NULL;
            }
        }
    }
    if (tipo == PANYO_UNIDIR) {
        // A one-way panel that no longer fits its floor type is made again.
        double entreTipo = 0.0, anchoTipo = 0.0, altoTipo = 0.0;
        float minsTipo[3], ppsTipo[3];
        int capaTipo = 0;
        // If the type cannot be read the panel is left as stored. Otherwise a spacing of 0.70
        // against 0.72 in the type sends it to recrear, while a different width counts just when
        // there are joist alignments.
        if (tfo_lee_forjado_leido(pa->nombre_forjado, &anchoTipo, &entreTipo, &altoTipo, minsTipo, ppsTipo, &capaTipo)) {
            // the topping is not stored with the panel: it is its type's
            pa->capaComp = (uint8_t)std::clamp(capaTipo, 0, (int)UCHAR_MAX);
            const lista_t *al = (const lista_t *)pa->alineaciones_viguetas;
            const BOOL conAlineaciones = al != NULL && l_longitud(al) > 0;
            if (fabs(entre - entreTipo) > 0.00005 || (conAlineaciones && fabs(ancho - anchoTipo) > 0.00005))
                L.recrear.push_back(pa);
        }
    }
    if (tipo != PANYO_ALVEOPLACA) {
        const size_t tam = (F >= 64 ? 32 : 16) + 16 + 2 + (F >= 45 ? 4 : 0) + 2;
        const unsigned n = r.cuentau16(tam);
        if (n > 0) {
            // The joist reader gets nothing but the FILE, so the format has to be told to it
            // before the first joist.
            vts_asigna_formato((uint16_t)F);
            por_fichero(r, [&](FILE *f) {
                for (unsigned k = 0; k < n; k++) l_insertar_cola(vts_lee_vigueta(f), pa->viguetas);
                return 0;
            });
        }
    }
    int nm = r.i16();
    const int tm = r.i16();
    // The second number is a stored record size, not a count. Any value but 4 or 0 refuses the
    // file when there are records; with 0 the count is dropped and no record bytes are expected.
    if (nm < 0 || (nm > 0 && tm != 4 && tm != 0)) r.rechaza();   // the stored size of a moment record is 4
    if (tm == 0) nm = 0;                                         // a size of 0 holds no moments
    r.exige((uint64_t)nm * 6);
    if (nm > 0) {
        momento_m_t **mom = (momento_m_t **)mem_calloc((size_t)nm, sizeof(momento_m_t *));
        for (int k = 0; k < nm; k++) {
            const int16_t v = r.i16(), nv = r.i16();
            const int8_t sm = (int8_t)r.u8();
            // Each record takes 6 bytes: two of 2, one of 1 and this last one, which is read to be
            // skipped.
            r.u8();
            mom[k] = mom_crea(v, nv, sm);
        }
        if (forma == 2) mom_calcula_semiseparaciones(mom, (int16_t)nm);   // old files: from the joist positions
        // One-way panels keep the records; for the other kinds the slot has another use, so the
        // records are freed after being read.
        if (tipo == PANYO_UNIDIR) {
            pa->momentos = mom;
            pa->num_momentos = (uint16_t)nm;
        } else
            mom_libera_momentos(mom, (int16_t)nm);
    }
    // Before format 23 a panel has one outline and no count is stored for it.
    const int nc = F >= 23 ? r.cuenta16(2) : 1;
    if (nc > 0) {
        pa->rec_panyo = (lista_t **)mem_calloc((size_t)nc, sizeof(lista_t *));
        for (int k = 0; k < nc; k++) {
            pa->rec_panyo[k] = lista_puntos_corregida(r, &L.puntos, F < 64);
            L.puntos.pop_back();   // the panel's from here
            // Grows with each outline stored, so that it covers just those already there if a
            // later one is refused.
            pa->num_recs = (uint16_t)(k + 1);
        }
        pa_asigna_recs(pa->rec_panyo, pa->num_recs, pa, FALSO);   // and the bounding box
    }
    if (F >= 38 && pa_losa(pa)) {
        // The solid-slab point: y then x, in the slot as pa_punto_losa keeps it.
        const int16_t y = r.i16(), x = r.i16();
        // Two 16-bit halves in one slot: y = 5 and x = 3 give hexadecimal 00030005. It is not an
        // address and must not be freed or followed as one.
        pa->momentos = (void *)(uintptr_t)(((uint32_t)(uint16_t)x << 16) | (uint16_t)y);
    }
    if (F >= 10) pa->parte = (int8_t)r.u8();
    if (F >= 11) pa->entrVta = (uint8_t)(r.i16() & 0xFF);
    int reticular = 0;
    if (tipo == PANYO_RETICULAR || tipo == PANYO_ABACO) {
        for (uint8_t &b : pa->pps) b = r.u8();
        for (uint8_t &b : pa->mins) b = r.u8();
        if (tipo == PANYO_ABACO) reticular = r.i16();
        if (F >= 37)
            for (uint16_t *v : {&pa->reticula[0], &pa->reticula[1], &pa->nervios[0], &pa->nervios[1]}) *v = r.u16();
        else {
            // Formats below 37 lack the four wider values, and they are derived from the bytes
            // just read: a byte of 8 gives 80.
            pa->reticula[0] = (uint16_t)(pa->pps[0] * 10), pa->reticula[1] = (uint16_t)(pa->pps[1] * 10);
            pa->nervios[0] = (uint16_t)(pa->mins[0] * 10), pa->nervios[1] = (uint16_t)(pa->mins[1] * 10);
        }
    }
    // A number for the moment: the waffle panel it names may still be unread, so lee_panyos turns
    // it into a pointer at the end.
    if (tipo == PANYO_ABACO) pa->momentos = (void *)(intptr_t)reticular;
    if (F >= 22) {
        const int hay = r.i16();
        if (hay != 0 && hay != 1) r.rechaza();
        if (hay == 1) {
            const std::string t = r.texto(4);
            // The field has 4 bytes and a valid text at most 3 characters; 4 without a NUL refuse
            // the file. An empty text means no number.
            if (t.size() > 3) r.rechaza();
            if (L.tramadas == NULL) L.tramadas = arr_Crear(0, elem_PUNTERO, 0);
            pa->idTramada = t.empty() ? 0 : tram_numero(t.c_str(), L.tramadas, CIERTO);
        }
        pa->pos_texto[0] = r.i16();
        pa->pos_texto[1] = r.i16();
    }
    if (F >= 25) pa->grupo = r.i16();
    if (F >= 26) pa->desnivel = r.i16(), pa->desnivel_2[0] = r.i16(), pa->desnivel_2[1] = r.i16();
    if (F >= 34) pa->coefEmpotramiento = r.u8();
    if (F >= 43) pa->marca_error = r.u8();
    int pl2N = 0, pl2P = 0;
    // These two bytes stand only in formats 46 to 71; elsewhere the type reader below gets zeros.
    if (F >= 46 && F <= 71) pl2N = (int8_t)r.u8(), pl2P = (int8_t)r.u8();
    // The byte is read in formats 51 to 66 whatever the kind, and the order of the conditions
    // ensures it: the kind is tested last. A value of 1 turns a solid slab into a foundation slab.
    if (F >= 51 && F <= 66 && r.u8() == 1 && tipo == PANYO_LOSA) pa->tipo_panyo = tipo = PANYO_LOSA_CIMENTACION;
    if (F >= 51) pa->valor_124 = r.i16();
    if (F >= 54) pa->tensionAdmisible = r.f64(), pa->moduloBalasto = r.f64();
    if (F >= 57) {
        pa->reservado_byte = r.u8();
        for (double &d : pa->reservado_d) d = r.f64();
        for (double &d : pa->reservado_4) d = r.f64();
    }
    if (!por_fichero(r, [&](FILE *f) { return pa_lee_datos_tipo(pa, f, (int16_t)F, pl2N, pl2P); })) r.rechaza();
    if (F < 23 && pa_losa(pa)) L.losasAntiguas = CIERTO;
    return pa;
}

static void lee_panyos(lectura_t &L)
{
    lector_t &r = L.r;
    r.seccion = "panyos";
    const int np = r.cuenta16(8 * 3 + 8 + 2 + 2 + 2 + 2);
    // Static because a refusal carries the pointer out of this function, up to the message that
    // lpl_lee_planta shows.
    static char s_seccion_panyo[32];
    for (int k = 0; k < np; k++) {
        snprintf(s_seccion_panyo, sizeof s_seccion_panyo, "panyo %d", k + 1);
        r.seccion = s_seccion_panyo;
        lee_panyo(L);
    }
    r.seccion = "panyos";
    // Drop panels name their waffle panel by number.
    for (panyo_t *pa : L.panyos) {
        if (!pa_abaco(pa)) continue;
        // Done after the whole list is in, so a drop panel may name a waffle panel that comes
        // later. The slot is emptied before the number is tested: whatever does not name a waffle
        // panel leaves NULL and not a number posing as a pointer.
        const intptr_t n = (intptr_t)pa->momentos;
        pa->momentos = NULL;
        if (n == 0) continue;
        // A position past the panel list names no waffle.
        if (n > 0 && (size_t)n <= L.panyos.size() && pa_reticular(L.panyos[(size_t)n - 1])) pa->momentos = L.panyos[(size_t)n - 1];
    }
    // Panels that bound nothing are dropped, their pieces freed of them;
    // they are freed once every panel has been looked at, since the search
    // for the drop panels that name one reads all the panels of the list.
    std::vector<panyo_t *> quedan, caen;
    for (panyo_t *pa : L.panyos) {
        // To stay, a panel needs at least two beam pieces and a first outline of three points or
        // more.
        const BOOL contorno = pa->num_recs > 0 && pa->rec_panyo[0] != NULL && l_longitud(pa->rec_panyo[0]) >= 3;
        if (pa->num_trozos_viga >= 2 && contorno) {
            quedan.push_back(pa);
            continue;
        }
        for (uint16_t i = 0; i < pa->num_trozos_viga; i++) {
            trozo_viga_t *t = pa->trozos_viga[i];
            // Both sides are tested one after the other, since a piece with one panel all round
            // names it twice.
            if (t->panyo1 == pa) t->panyo1 = NULL, t->lados[0] = LADO_TRV_NO_ASIGNADO;
            if (t->panyo2 == pa) t->panyo2 = NULL, t->lados[1] = LADO_TRV_NO_ASIGNADO;
        }
        for (panyo_t *o : L.panyos)
            if (o != pa && pa_abaco(o) && o->momentos == pa) o->momentos = NULL;
        // The panel is about to be freed and must not remain among those to be made again.
        L.recrear.erase(std::remove(L.recrear.begin(), L.recrear.end(), pa), L.recrear.end());
        caen.push_back(pa);
        s_hayCambios_en_lectura = CIERTO;
    }
    for (panyo_t *pa : caen) pa_libera(pa);
    L.panyos = quedan;
}

/* ---------------------------------------------------------------- closing sections */

static void *lee_refuerzo(FILE *f, uint16_t version, void *datos)
{
    // Called for each element by the array reader. It also notes the element in the vector passed
    // as datos, so that the elements made before a failure can still be freed when no array comes
    // back.
    refuerzo_arm_forjado_t *raf = raf_lee(f, (int16_t)version);
    if (raf != NULL) ((std::vector<void *> *)datos)->push_back(raf);
    return raf;
}

static void *lee_aliviga(FILE *f, uint16_t formato, void *datos)
{
    aliviga_t *a = alvi_lee(f, (int16_t)formato);
    if (a != NULL) ((std::vector<void *> *)datos)->push_back(a);
    return a;
}

static void lee_lineas_igualacion(lectura_t &L, planta_uni_t *pl)
{
    lector_t &r = L.r;
    r.seccion = "lineas de igualacion";
    ASERTO_TEXTO(pl->array_lineas_igualacion != NULL && arr_GetNumElementos(pl->array_lineas_igualacion) == 0,
                 "array_lineas_igualacion != NULL && arr_GetNumElementos(array_lineas_igualacion) == 0");
    // The count has 32 bits here, unlike the others; the least size of 38 bytes a line is
    // multiplied in 64 bits, so it cannot wrap.
    const uint32_t n = r.raw<uint32_t>();
    r.exige((uint64_t)n * (2 + 32 + 4));
    if (n == 0) return;
    por_fichero(r, [&](FILE *f) {
        for (uint32_t k = 0; k < n; k++) {
            arr_AnyadirPuntero(pl->array_lineas_igualacion, ligu_lee(f));
        }
        return 0;
    });
}

// The inclined-beam supports past, to their end: what a copy from another
// group reads (its elements name that group's columns and beams).
static void salta_apoyos_inclinados(lector_t &r, int tag)
{
    // Must pass over exactly the fields that lee_apoyos_inclinados reads. If the two drift apart,
    // the test for bytes left at the end of the file refuses floors that are good.
    r.seccion = "apoyos de vigas inclinadas";
    const int F = r.F;
    r.i16();
    const int n = r.cuenta16(2 + 2 + 1 + (F >= 64 ? 16 : 8) + 2);
    for (int k = 0; k < n; k++) {
        r.u16();
        const unsigned nv = r.cuentau16(2);
        for (unsigned v = 0; v < nv; v++) r.i16();
        const uint8_t tipo = r.u8();
        if (tipo != API_PILAR && tipo != API_VIGA) r.rechaza();
        if (F >= 64) r.punto();
        else r.punto_float();
        if (tag == 2 || tipo == API_VIGA || F >= 39) r.i16();
        else r.texto(4);
        if (tag == 3) r.i16();
    }
}

// Reads the supports of inclined beams into the floor. The element is found in one of three ways:
// a beam by its number in the file, a column by its position in the floor's list with tag 2, or a
// column by its record with tag 3, whose record is given by name before format 39.
static void lee_apoyos_inclinados(lectura_t &L, planta_uni_t *pl, int tag, const std::vector<viga_t *> &vigasFichero)
{
    lector_t &r = L.r;
    r.seccion = "apoyos de vigas inclinadas";
    const int F = r.F;
    r.i16();
    const int n = r.cuenta16(2 + 2 + 1 + (F >= 64 ? 16 : 8) + 2);
    if (n == 0) return;
    if (pl->apoyosInc == NULL) pl->apoyosInc = arr_Crear(0, elem_PUNTERO, 0);
    for (int k = 0; k < n; k++) {
        apoyo_incl_t *api = (apoyo_incl_t *)mem_calloc(1, sizeof(apoyo_incl_t));
        // The floor holds the support from the start, before its fields are read, so a refusal
        // below leaves it to be freed with the floor.
        arr_AnyadirPuntero(pl->apoyosInc, api);
        api->idAPI = r.u16();
        api->numVigas = (uint16_t)r.cuentau16(2);
        ASERTO_TEXTO(api->numVigas > 0, "numE > 0");
        if (api->numVigas > 0) {
            api->vigas = (int16_t *)mem_malloc(api->numVigas * sizeof(int16_t));
            for (uint16_t v = 0; v < api->numVigas; v++) api->vigas[v] = r.i16();
        }
        api->tipo = r.u8();
        if (api->tipo != API_PILAR && api->tipo != API_VIGA) r.rechaza();
        api->punto = F >= 64 ? r.punto() : r.punto_float();
        if (tag == 2 || api->tipo == API_VIGA) {
            const int e = r.i16();
            if (api->tipo == API_VIGA) {
                // Numbers count from 1 and 0 means no element. An entry of vigasFichero can itself
                // be NULL, when the file's beams were dropped.
                if (e < 0 || (size_t)e > vigasFichero.size()) r.rechaza();
                api->elemento = e > 0 ? vigasFichero[(size_t)e - 1] : NULL;
            } else {
                if (e < 0 || e > (int)l_longitud(pl->pilares)) r.rechaza();
                api->elemento = e > 0 ? l_dato(l_nodo_posicion(e, pl->pilares)) : NULL;
            }
        } else {
            const registro_pilar_t *reg = NULL;
            if (F < 39) {
                const std::string nombre = r.texto(4);
                for (const registro_pilar_t &q : L.tabla)
                    if (reg == NULL && q.nombre == nombre) reg = &q;
            } else {
                const int e = r.i16();
                // Unlike the beam numbers above, this one is an index from 0, so 0 is a valid
                // record here.
                if (e < 0 || (size_t)e >= L.tabla.size()) r.rechaza();
                reg = &L.tabla[(size_t)e];
            }
            if (reg != NULL) api->elemento = reg->pilar;
            // A record without a column gets a second chance by place: the last resort is a column
            // whose centre lies within 0.00005 of the stored position in both axes.
            if (reg != NULL && api->elemento == NULL)
                for (nodo_lista_t *m = l_primero(pl->pilares); api->elemento == NULL && m != NULL; m = l_siguiente(m, pl->pilares)) {
                    bigpilar_t *c = (bigpilar_t *)l_dato(m);
                    if (fabs(c->centro.x - reg->posicion.x) < 0.00005 && fabs(c->centro.y - reg->posicion.y) < 0.00005)
                        api->elemento = c;
                }
        }
        if (tag == 3) {
            api->posicion = r.i16();
            if (api->posicion == -1) api->posicion = API_SIN_POSICION;
        } else {
            // Only tag 3 stores the position along the element. With tag 2 it is worked out for
            // beams and left unset for columns.
            api->posicion = API_SIN_POSICION;
            if (api->tipo == API_VIGA && api->elemento != NULL) api->posicion = api_calcula_posicion(api);
        }
    }
}

/* ---------------------------------------------------------------- repairs */

static void termina_lectura(void)
{
    // Each way out of a reading has to pass here, the failing ones too, because the next one
    // asserts that the mark of changes is down.
    s_hayCambios_en_lectura = FALSO;
    s_pantallas_fuera = FALSO;
}

template <typename T> static array_t *a_array(const std::vector<T *> &v)
{
    // The array holds the vector's own pointers, so it must not outlive what they point to.
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    for (T *p : v) arr_AnyadirPuntero(a, (void *)p);
    return a;
}

// Outside the floor-entry and reinforcement modes a floor that needs repair
// cannot be repaired: each finding is reported and the program ends.
static void avisa_y_termina(lectura_t &L, planta_uni_t *pl, uint16_t ngr, progreso_t *progreso)
{
    BOOL hay = FALSO;
    auto aviso = [&](int n) {
        tu_aviso(progreso, msg_texto(TU_CATALOGO_UNIDIR, (uint16_t)n), (int)ngr);
        hay = CIERTO;
    };
    if (!L.movidos.empty()) {
        // With slight changes outside the normal mode one message ends the program at once. In the
        // other cases message 1376 is given, the job is saved and the remaining findings are
        // reported before leaving.
        if (L.pocosCambios && !conf_modo_normal()) {
            tu_aviso(progreso, msg_texto(TU_CATALOGO_UNIDIR, 1375), (int)ngr);
            L.libera_todo();
            termina_lectura();
            error_salir(4);
        }
        aviso(1376);
        selobra_graba_si_tiene_nombre(&vdefObra);
    }
    if (!L.apoyosEliminados.empty() || s_pantallas_fuera) aviso(1377);
    if (!L.recrear.empty()) aviso(1379);
    if ((pl_panyosPorRehacer(pl) != NULL && l_longitud(pl_panyosPorRehacer(pl)) > 0) ||
        (L.rehacerPanyos != NULL && l_longitud(L.rehacerPanyos) > 0))
        aviso(1380);
    if (L.losasAntiguas) aviso(1382);
    if (!L.flotantes.empty()) {
        tu_aviso(progreso, "Planta %d grabada con formato menor que 65. (Paso de puntos float a double). Es necesario entrar a TRABEX",
                 (int)ngr);
        hay = CIERTO;
    }
    // Returns to the caller when nothing was reported, as with new columns or drop panels alone;
    // lpl_lee_planta then closes and leaves by itself.
    if (hay) {
        L.libera_todo();
        termina_lectura();
        error_salir(4);
    }
}

// The group's columns that no column record of the file matched.
static std::vector<bigpilar_t *> pilares_nuevos(const lectura_t &L)
{
    // Relies on the matches made by name, by place and by wall part, so it has to run after the
    // supports have been read.
    std::unordered_set<const bigpilar_t *> usados;
    for (const registro_pilar_t &q : L.tabla)
        if (q.pilar != NULL) usados.insert(q.pilar);
    std::vector<bigpilar_t *> v;
    for (nodo_lista_t *m = l_primero(L.pilares); m != NULL; m = l_siguiente(m, L.pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(m);
        if (!bp_es_de_pantalla(bp) && usados.count(bp) == 0) v.push_back(bp);
    }
    return v;
}

// Beam ends of old files back to the precision they were entered with; the
// ends of wall beams, and ends at beams of that type, keep their coordinates.
static void corrige_extremos(lectura_t &L, planta_uni_t *pl)
{
    const int F = L.r.F;
    // Gathers each support once with a mark that is true if any beam using it is a wall beam. A
    // support shared by a plain beam and a wall beam must be treated as a wall's whichever of them
    // is met first, so the points are corrected in a second loop.
    std::unordered_map<apoyo_t *, BOOL> apoyos;
    for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        const BOOL muro = vi->secViga.tipoViga == VMURO_OBRA;
        for (uint16_t k = 0; k < vi->num_trozos_viga; k++)
            for (apoyo_t *ap : {vi->trozos_viga[k]->apOrg, vi->trozos_viga[k]->apExt}) {
                BOOL &m = apoyos[ap];
                m = m || muro;
            }
    }
    for (auto &[ap, muro] : apoyos) {
        const punto_t p = corrige_punto(ap->punto, F, muro);
        if (p.x != ap->punto.x || p.y != ap->punto.y) {
            ap->punto = p;
            s_hayCambios_en_lectura = CIERTO;
        }
    }
    if (F < 65)
        for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            if (vi->secViga.tipoViga == VMURO_OBRA) continue;
            BOOL ya = FALSO;
            // A beam already due to be rebuilt is not listed again for its old precision.
            for (viga_t *r : L.rehacer) ya = ya || r == vi;
            if (!ya) L.flotantes.push_back(vi);
            s_hayCambios_en_lectura = CIERTO;
        }
}

/* ---------------------------------------------------------------- the floor */

/* ---------------------------------------------------------------- shear-wall beams of the file and of the job */

// Two supports stand on the same shear-wall part: the same record, or, as
// the loader builds the parts afresh, parts of the same shear wall at the
// same place.
static BOOL misma_parte(apoyo_t *a, apoyo_t *b)
{
    // Either argument may be NULL, as extremo gives for a beam without pieces, and then nothing
    // matches.
    if (a == NULL || b == NULL) return FALSO;
    if (ap_igual_apoyo(a, b)) return CIERTO;
    if (ap_tipo(a) != APO_PILAR || ap_tipo(b) != APO_PILAR) return FALSO;
    const bigpilar_t *pa = (const bigpilar_t *)ap_elemento(a), *pb = (const bigpilar_t *)ap_elemento(b);
    return pa != NULL && pb != NULL && bp_es_de_pantalla(pa) && bp_es_de_pantalla(pb) &&
           bp_ind_pantalla(pa) == bp_ind_pantalla(pb) && p_igual(&pa->centro, &pb->centro);
}

// The pieces run in order along the beam, so its two ends are the origin of the first piece and
// the end of the last.
static apoyo_t *extremo(viga_t *vi, BOOL origen)
{
    if (vi->num_trozos_viga == 0 || vi->trozos_viga == NULL) return NULL;
    return origen ? vi->trozos_viga[0]->apOrg : vi->trozos_viga[vi->num_trozos_viga - 1]->apExt;
}

// Frees a generated beam of the floor-to-be: its pieces leave their
// supports, a support left without pieces is freed.
static void libera_viga_generada(viga_t *g)
{
    // Done in two rounds. First the pieces leave the lists of their supports and the supports are
    // gathered without repeats; then those left with no piece are freed. Freeing in the first
    // round would free a support between two pieces twice.
    std::vector<apoyo_t *> apoyos;
    for (uint16_t k = 0; k < g->num_trozos_viga; k++) {
        trozo_viga_t *t = g->trozos_viga[k];
        for (apoyo_t *ap : {t->apOrg, t->apExt}) {
            if (ap == NULL) continue;
            if (ap->tipo != APO_PILAR && ap->tipo != APO_VIGA_D2 && ap->pilar_o_trozos != NULL) {
                lista_t *l = (lista_t *)ap->pilar_o_trozos;
                nodo_lista_t *n = l_buscar(l_condicion_igual, t, l);
                if (n != NULL) l_extraer(n, l);
            }
            if (std::find(apoyos.begin(), apoyos.end(), ap) == apoyos.end()) apoyos.push_back(ap);
        }
    }
    for (apoyo_t *ap : apoyos) {
        // Supports on columns and displaced ones have no list of pieces: they belong to this
        // beam's end and go with it.
        const BOOL vacio = ap->tipo == APO_PILAR || ap->tipo == APO_VIGA_D2 || ap->pilar_o_trozos == NULL ||
                           l_longitud((lista_t *)ap->pilar_o_trozos) == 0;
        if (vacio) ap_libera(ap);
    }
    vi_libera(g);
}

// Frees a beam of the file that a generated one replaces: its piece ends
// are taken back from the supports read.
static void libera_viga_del_fichero(lectura_t &L, viga_t *vi)
{
    // Undoes what apoyo_de_extremo noted for this beam. Lowering usos matters: a support that
    // comes down to 0 is later freed as unused, and one left too high would stay with no beam to
    // own it.
    std::unordered_set<const trozo_viga_t *> trozos;
    for (uint16_t k = 0; k < vi->num_trozos_viga; k++) trozos.insert(vi->trozos_viga[k]);
    for (apoyo_leido_t &a : L.apoyos) {
        a.lugares.erase(std::remove_if(a.lugares.begin(), a.lugares.end(),
                                       [&](const std::pair<int, trozo_viga_t *> &l) { return trozos.count(l.second) != 0; }),
                        a.lugares.end());
        if (a.ap != NULL)
            for (uint16_t k = 0; k < vi->num_trozos_viga; k++)
                for (apoyo_t *e : {vi->trozos_viga[k]->apOrg, vi->trozos_viga[k]->apExt})
                    if (e == a.ap && a.usos > 0) a.usos--;
    }
    for (uint16_t k = 0; k < vi->num_trozos_viga; k++)
        for (apoyo_t *e : {vi->trozos_viga[k]->apOrg, vi->trozos_viga[k]->apExt}) {
            // Copies made for repeated uses belong to one end alone, so they are freed now instead
            // of waiting for the count.
            auto it = std::find(L.apoyosExtra.begin(), L.apoyosExtra.end(), e);
            if (it != L.apoyosExtra.end()) {
                ap_libera(e);
                L.apoyosExtra.erase(it);
            }
        }
    // The marks go by address, and a piece made later could be given the address of a freed one.
    for (const trozo_viga_t *t : trozos) L.unPanyo.erase(t);
    vi_libera(vi);
}

static void quita_de(lista_t *l, const void *dato)
{
    // Does nothing when the list is NULL or does not hold the element, so callers need not look
    // first.
    if (l == NULL) return;
    nodo_lista_t *n = l_buscar(l_condicion_igual, (void *)dato, l);
    if (n != NULL) l_extraer(n, l);
}

// The file's shear-wall beams against those generated from the job's shear
// walls.  delante: the generated beams that start the floor's beam list,
// each replaced as the matching says; movidas: beams of the file that
// moved there.
static void empareja_vigas_de_pantallas(lectura_t &L, std::vector<viga_t *> &delante, lista_t *vigasPantallas,
                                        lista_t *pantallas, lista_t *pantallasNuevas, lista_t *vigasNuevas,
                                        std::unordered_set<viga_t *> &movidas)
{
    // Generated beams already paired: each one can answer for a single beam of the file, and a
    // second file beam at the same place finds no partner.
    std::unordered_set<viga_t *> tomadas;
    for (size_t k = 0; k < L.vigas.size(); k++) {
        viga_t *vi = L.vigas[k];
        // In formats up to 51 the section has not been converted yet, so the kind comes from the
        // legacy record; later formats hold it in the section.
        const BOOL antigua = k < L.tiposAntiguos.size() && L.tiposAntiguos[k] != NULL;
        const BOOL pantalla = antigua ? vta_codigo(L.tiposAntiguos[k]) == VPIL_PANTALLA
                                      : vi->secViga.tipoViga == VPIL_PANTALLA;
        if (!pantalla) continue;
        apoyo_t *o = extremo(vi, CIERTO), *e = extremo(vi, FALSO);
        size_t j = 0;
        BOOL directo = CIERTO;
        for (; j < delante.size(); j++) {
            viga_t *g = delante[j];
            // an earlier file beam already took this place
            if (g == NULL || tomadas.count(g) != 0 || g->secViga.tipoViga != VPIL_PANTALLA) continue;
            apoyo_t *go = extremo(g, CIERTO), *ge = extremo(g, FALSO);
            if (misma_parte(o, go) && misma_parte(e, ge)) break;
            // The generated beam may run the other way round. directo remembers it, and go and ge
            // are then taken crosswise, so that go always faces the origin of the file's beam.
            if (misma_parte(o, ge) && misma_parte(e, go)) {
                directo = FALSO;
                break;
            }
        }
        if (j == delante.size()) {   // no generated beam there: a plain beam to rebuild
            if (antigua) {
                vta_libera(L.tiposAntiguos[k]);
                L.tiposAntiguos[k] = NULL;
            }
            vi_convierte_en_plana(vi);
            L.rehacer.push_back(vi);
            s_hayCambios_en_lectura = CIERTO;
            continue;
        }
        viga_t *g = delante[j];
        tomadas.insert(g);
        quita_de(vigasNuevas, g);
        // The shear wall among the new ones that holds this beam. As the file already knew the
        // beam, neither the beam nor its wall counts as new any longer.
        pantalla_uni_t *suya = NULL;
        for (nodo_lista_t *n = pantallasNuevas != NULL ? l_primero(pantallasNuevas) : NULL; n != NULL && suya == NULL;
             n = l_siguiente(n, pantallasNuevas)) {
            pantalla_uni_t *s = (pantalla_uni_t *)l_dato(n);
            for (int16_t i = 0; i < s->nvigas; i++)
                if (s->vigas[i] == g) suya = s;
        }
        if (suya != NULL) quita_de(pantallasNuevas, suya);
        apoyo_t *go = extremo(g, directo), *ge = extremo(g, !directo);
        const BOOL igual = p_igual(ap_punto(o), ap_punto(go)) && p_igual(ap_punto(e), ap_punto(ge)) &&
                           SON_IGUALES(vi_ancho(vi), vi_ancho(g));
        if (antigua) {   // the file's type is the generated beam's from here on
            vta_libera(L.tiposAntiguos[k]);
            L.tiposAntiguos[k] = NULL;
        }
        // A generated beam that only takes the place of its equal in the
        // file repairs nothing: the floor reads unchanged.
        const BOOL cambia = !igual || vi->num_trozos_viga >= 2;
        // A beam of the file in one piece, or none, is replaced by the generated beam. With two or
        // more pieces it must stay, since the panels still to be read name its pieces by number.
        if (vi->num_trozos_viga < 2) {
            // The generated beam takes the file beam's place.
            if (igual) {
                // The stored end points and segments pass to the generated beam by exchange, not
                // by copy: each array keeps a single owner, and what the generated beam had is
                // freed with the file's beam.
                std::swap(vi->puntos_org, g->puntos_org), std::swap(vi->num_puntos_org, g->num_puntos_org);
                std::swap(vi->puntos_ext, g->puntos_ext), std::swap(vi->num_puntos_ext, g->num_puntos_ext);
                std::swap(vi->segs_org, g->segs_org), std::swap(vi->num_seg_org, g->num_seg_org);
                std::swap(vi->segs_ext, g->segs_ext), std::swap(vi->num_seg_ext, g->num_seg_ext);
            } else
                L.rehacer.push_back(g);
            // The one-panel mark has to be carried over to the new piece before the old beam is
            // freed, because lee_panyo looks it up by address.
            if (g->num_trozos_viga > 0 && vi->num_trozos_viga > 0 && L.unPanyo.count(vi->trozos_viga[0]) != 0)
                L.unPanyo.insert(g->trozos_viga[0]);
            for (uint16_t t = 0; t < g->num_trozos_viga; t++) {
                // The panels are read afterwards and fill these sides themselves; a pointer left
                // here would make them find the piece already taken.
                g->trozos_viga[t]->panyo1 = g->trozos_viga[t]->panyo2 = NULL;
                if (t > 0) L.unPanyo.erase(g->trozos_viga[t]);
            }
            libera_viga_del_fichero(L, vi);
            // Taking the same index keeps the numbering of the file: whatever names beam k + 1 now
            // reaches the generated beam. ajenas tells libera_todo that this beam is not the
            // reading's to free.
            L.vigas[k] = g;
            L.ajenas.insert(g);
            delante[j] = NULL;   // in the file beam's place now
        } else {
            // The file's beam stays, on the generated beam's ends and section.
            if (o != NULL && go != NULL) o->punto = go->punto;
            if (e != NULL && ge != NULL) e->punto = ge->punto;
            // The section's own data are released before the generated section is copied over
            // them.
            vsec_libera_datos(&vi->secViga);
            vsec_copia(&g->secViga, &vi->secViga);
            // Walls that point to the generated beam are turned to the file's beam before the
            // generated one is freed, in the floor's walls and then in the new wall noted above.
            for (nodo_lista_t *n = pantallas != NULL ? l_primero(pantallas) : NULL; n != NULL; n = l_siguiente(n, pantallas)) {
                pantalla_uni_t *s = (pantalla_uni_t *)l_dato(n);
                for (int16_t i = 0; i < s->nvigas; i++)
                    if (s->vigas[i] == g) s->vigas[i] = vi;
            }
            if (suya != NULL)
                for (int16_t i = 0; i < suya->nvigas; i++)
                    if (suya->vigas[i] == g) suya->vigas[i] = vi;
            quita_de(vigasPantallas, g);
            libera_viga_generada(g);
            // The file's beam now stands in the head of the floor's list. movidas keeps it from
            // being added a second time with the rest of the file's beams.
            delante[j] = vi;
            tomadas.insert(vi);
            movidas.insert(vi);
            if (!igual) L.rehacer.push_back(vi);
        }
        if (cambia) s_hayCambios_en_lectura = CIERTO;
    }
}

// Works in two stages. Inside the try block the file is read and the floor made, with a refusal
// freeing everything and ending the program. After it the floor is compared with the job, the
// repairs are gathered and then either done by the callbacks or reported. The floor is returned to
// the caller, or NULL when there is no file.
planta_uni_t *lpl_lee_planta(lista_t *pilares, lista_t *pantallas, lista_t *vigasPantallas, FILE *fichero,
                             lista_t **panyosPorRehacer, uint16_t ngrOrigen, uint16_t ngrDestino,
                             lista_t *pantallasNuevas, lista_t *vigasNuevas, BOOL esCopia,
                             int16_t *rehacer_por_formato_anterior_puntos_double, lpl_info2_t fptr_met_info2,
                             lpl_fin_mensaje_t fptr_met_fin_mensaje, progreso_t *progreso)
{
    (void)esCopia;
    ASERTO_PUNTERO(fichero);
    ASERTO_TEXTO(rehacer_por_formato_anterior_puntos_double != NULL,
                 "(rehacer_por_formato_anterior_puntos_double) != NULL");
    if (fptr_met_info2 != NULL) ASERTO_TEXTO(fptr_met_fin_mensaje != NULL, "(fptr_met_fin_mensaje) != NULL");
    else ASERTO_TEXTO(fptr_met_fin_mensaje == NULL, "fptr_met_fin_mensaje == NULL");
    ASERTO_TEXTO(s_hayCambios_en_lectura == FALSO, "s_hayCambios_en_lectura == FALSO");
    s_hayCambios_en_lectura = FALSO;
    s_pantallas_fuera = FALSO;
    if (rehacer_por_formato_anterior_puntos_double != NULL) *rehacer_por_formato_anterior_puntos_double = 0;
    if (panyosPorRehacer != NULL) *panyosPorRehacer = NULL;
    if (fichero == NULL) return NULL;
    if (fptr_met_info2 != NULL && fptr_met_fin_mensaje == NULL) fptr_met_info2 = NULL;
    // The one-way panels of the floor ask for their floor types: each type
    // file is read once in this reading.
    struct lecturas_t {
        lecturas_t() { tfo_empieza_lecturas(); }
        ~lecturas_t() { tfo_termina_lecturas(); }
    } lecturasTipos;

    lectura_t L;
    L.pilares = pilares != NULL ? pilares : l_crear();
    const BOOL pilaresPropios = pilares == NULL;
    lector_t &r = L.r;
    r.f = fichero;
    // The reading starts where the caller left the file, so offsets are kept relative to this
    // point.
    r.base = lc_ftell(fichero);
    {
        char buf[1 << 16];
        size_t k;
        while ((k = fread(buf, 1, sizeof buf, fichero)) > 0) r.b.insert(r.b.end(), buf, buf + k);
    }
    const char *nombreFichero = vio_nombre_fichero(fichero, NULL);
    char valorInfo[64] = "";
    if (fptr_met_info2 != NULL)
        snprintf(valorInfo, sizeof valorInfo, "%s %d", tu_num_textos() > 0 ? tu_texto(2) : "", (int)ngrOrigen);
    auto info = [&](uint16_t texto, int n, uint16_t que) {
        if (fptr_met_info2 == NULL) return;
        char t[128];
        snprintf(t, sizeof t, " %s %d %s", msg_texto(TU_CATALOGO_UNIDIR, texto), n, msg_texto(TU_CATALOGO_UNIDIR, que));
        fptr_met_info2(t, valorInfo);
    };
    array_t *ids = arr_Crear(0, elem_PUNTERO, 0);
    lista_t *panyosAbacos = l_crear();
    std::vector<viga_t *> vigasFichero;
    int16_t vacia = 0;
    double reservado = -1.0;
    planta_uni_t *pl = NULL;
    try {
        r.seccion = "cabecera";
        const int16_t formato = r.i16();
        // Checked before anything else is read, since the layout of every later section depends on
        // it.
        if (formato > FORMATO_PLN_ACTUAL || formato < 4) {
            termina_lectura();
            if (pilaresPropios) l_destruir(L.pilares);
            arr_DestruirSiExiste(ids);
            l_destruir(panyosAbacos);
            // the format message, then the file it is about
            const char *f830 = msg_texto(TU_CATALOGO_UNIDIR, 830);
            char texto[256];
            snprintf(texto, sizeof texto, f830 != NULL ? f830 : "%d %d", (int)formato, (int)FORMATO_PLN_ACTUAL);
            aviso_interno_y_salir(4, "%s\n%s", FALSO, texto, nombreFichero != NULL ? nombreFichero : "");
        }
        // Also set in the shared variable that holds the format of the file being read, and set
        // again below after a section that is read under a number of its own.
        formFich = formato;
        r.F = formato;
        const int F = formato;
        const std::string nombre = r.texto(32);
        // A value of -1 marks a floor stored as empty.
        vacia = r.i16();
        reservado = r.f64();
        const double canto = r.f64();
        lee_pilares(L);
        if (F >= 35) lee_pantallas(L, ngrOrigen);
        if (F >= 73) {
            r.seccion = "reservado";
            r.u8();
        }
        // The order is fixed by the file and by the numbers: supports name columns, beams name
        // supports and panels name beams.
        lee_apoyos(L);
        r.seccion = "base de referencias";
        // Before format 8 the reference base is not stored and the one in use stays.
        std::string refBase = vdefRefBase;
        if (F >= 8) refBase = r.con_nulo(3);
        snprintf(vdefRefBase, sizeof vdefRefBase, "%.3s", refBase.c_str());
        r.seccion = "vigas";
        const int nv = r.cuenta16(8 + 2 + 2 + 8);
        info(1338, nv, 1340);
        for (int k = 0; k < nv; k++) lee_viga(L);
        size_t quitadas = 0;
        if (vigasPantallas != NULL && vacia == -1 && vdefLectPlanta) {
            // An empty floor read for another group keeps only the shear-wall
            // beams generated from the job: the file's beams are dropped.
            std::unordered_set<const trozo_viga_t *> trozos;
            for (viga_t *vi : L.vigas)
                for (uint16_t k = 0; k < vi->num_trozos_viga; k++) trozos.insert(vi->trozos_viga[k]);
            for (apoyo_leido_t &a : L.apoyos) {
                a.usos = 0;
                a.lugares.erase(std::remove_if(a.lugares.begin(), a.lugares.end(),
                                               [&](const std::pair<int, trozo_viga_t *> &l) { return trozos.count(l.second) != 0; }),
                                a.lugares.end());
            }
            for (apoyo_t *ap : L.apoyosExtra) ap_libera(ap);
            L.apoyosExtra.clear();
            // Remembered because later sections still name these beams by number; below, as many
            // NULL entries stand for them.
            quitadas = L.vigas.size();
            for (viga_t *vi : L.vigas) vi_libera(vi);
            L.vigas.clear();
            for (vtipo_antiguo_t *v : L.tiposAntiguos) vta_libera(v);
            L.tiposAntiguos.clear();
            L.unPanyo.clear();
        }
        std::vector<viga_t *> delante;   // the generated shear-wall beams, at the head of the floor's list
        std::unordered_set<viga_t *> movidas;
        for (nodo_lista_t *n = vigasPantallas != NULL ? l_primero(vigasPantallas) : NULL; n != NULL;
             n = l_siguiente(n, vigasPantallas))
            delante.push_back((viga_t *)l_dato(n));
        // Has to come before the supports' lists are filled and the panels read: it exchanges
        // beams in L.vigas, and both steps then work on the final pieces.
        if (vigasPantallas != NULL && !(vacia == -1 && vdefLectPlanta))
            empareja_vigas_de_pantallas(L, delante, vigasPantallas, pantallas, pantallasNuevas, vigasNuevas, movidas);
        // Every piece in its support's list, in the stored order; place 0 appended.
        for (apoyo_leido_t &a : L.apoyos) {
            if (a.ap->tipo == APO_PILAR || a.ap->tipo == APO_VIGA_D2) continue;
            // Pieces A, B and C with places 2, 0 and 1 in a list of 2 end up as C, A, B. Two
            // pieces in one place refuse the file; an empty place is passed over.
            std::vector<trozo_viga_t *> orden((size_t)a.trozos, NULL);
            std::vector<trozo_viga_t *> cola;
            for (auto &[lugar, t] : a.lugares) {
                if (lugar == 0) cola.push_back(t);
                else if (orden[(size_t)lugar - 1] != NULL) r.rechaza();
                else orden[(size_t)lugar - 1] = t;
            }
            lista_t *l = (lista_t *)a.ap->pilar_o_trozos;
            for (trozo_viga_t *t : orden)
                if (t != NULL) l_insertar_cola(t, l);
            for (trozo_viga_t *t : cola) l_insertar_cola(t, l);
        }
        // Shear-wall beams by number.
        r.seccion = "pantallas";
        for (size_t k = 0; k < L.pantallas.size(); k++) {
            pantalla_uni_t *s = L.pantallas[k];
            const auto &nums = L.vigasPantallas[k];
            // Tested against the count read and not the size of L.vigas, which may have been
            // emptied. The beams are taken from it below only without vdefLectPlanta, a mode in
            // which none were dropped.
            for (int16_t v : nums)
                if (v < 1 || v > nv) r.rechaza();
            if (!nums.empty() && !vdefLectPlanta) {
                s->vigas = (viga_t **)mem_calloc(nums.size(), sizeof(viga_t *));
                for (size_t j = 0; j < nums.size(); j++) s->vigas[j] = L.vigas[(size_t)nums[j] - 1];
                s->nvigas = (int16_t)nums.size();
            }
        }
        r.seccion = "panyos";
        {
            r.exige(2);
            int16_t np;
            // A look at the count for the progress message; lee_panyos reads and checks it
            // properly.
            memcpy(&np, &r.b[r.i], 2);
            info(1338, np, 1341);
        }
        lee_panyos(L);
        r.seccion = "tramada";
        std::string tramada;
        if (F >= 22) {
            tramada = r.texto(4);
            // Here a text without its NUL is merely dropped, unlike in the panels, where it
            // refuses the file.
            if (tramada.size() > 3) tramada.clear();
        }
        lee_cargas(L);

        // The floor.
        vigasFichero = L.vigas;
        // Keeps the numbers of the dropped beams in range: a section that names one finds NULL
        // instead of being refused as damaged.
        if (quitadas > 0) vigasFichero.assign(quitadas, NULL);   // numbers of beams no longer there
        lista_t *vigas = l_crear();
        // Shear-wall beams go first, then the file's beams in their order. The floor's list can
        // therefore differ from the file's numbering, which vigasFichero keeps for the sections
        // still to come.
        for (viga_t *vi : delante)
            if (vi != NULL) l_insertar_cola(vi, vigas);
        for (viga_t *vi : L.vigas)
            if (movidas.count(vi) == 0) l_insertar_cola(vi, vigas);
        lista_t *sinPanyo = l_crear();
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {   // generated beams too
            viga_t *vi = (viga_t *)l_dato(n);
            for (uint16_t k = 0; k < vi->num_trozos_viga; k++) {
                trozo_viga_t *t = vi->trozos_viga[k];
                // A piece enters once, whether it lacks a panel on one side or on both.
                if (t->panyo1 == NULL || t->panyo2 == NULL) l_insertar_cola(t, sinPanyo);
            }
        }
        lista_t *panyos = l_crear();
        for (panyo_t *pa : L.panyos) l_insertar_cola(pa, panyos);
        pl = pl_crea(L.pilares, vigas, panyos, nombre.c_str(), 0, 0.0, canto, L.cargasp, L.cargasl, L.cargass, sinPanyo,
                     ngrOrigen, &vdefObra);
        L.pl = pl;
        // From here the floor owns beams, panels, loads and the lists inside them. The vectors are
        // emptied so that libera_todo, if called later, frees them through the floor and not
        // twice.
        L.vigas.clear();
        L.panyos.clear();
        L.cargasp = L.cargasl = L.cargass = NULL;
        L.puntos.clear();
        for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos))
            pa_asigna_planta(pl, (panyo_t *)l_dato(n));
        // Supports no piece end took (bases are taken through their displaced ones).
        std::unordered_set<const apoyo_t *> usados;
        // A displaced support in use also keeps its base, even when no piece end names the base
        // directly.
        for (const apoyo_leido_t &d : L.apoyos) {
            if (d.usos == 0) continue;
            usados.insert(d.ap);
            if (d.ap->tipo == APO_VIGA_D2) usados.insert((const apoyo_t *)d.ap->pilar_o_trozos);
        }
        for (apoyo_leido_t &a : L.apoyos)
            if (!a.alias && usados.count(a.ap) == 0) {
                // The support is about to be freed, so the list of supports of deleted columns
                // must not go on pointing to it.
                for (size_t j = 0; j < L.apoyosEliminados.size(); j++)
                    if (L.apoyosEliminados[j] == a.ap) L.apoyosEliminados.erase(L.apoyosEliminados.begin() + (long)j);
                ap_libera(a.ap);
            }
        // What is left belongs to the beams by now; the entries are dropped without freeing.
        L.apoyos.clear();
        L.apoyosExtra.clear();
        snprintf(pl->refBaseBrochal, sizeof pl->refBaseBrochal, "%.3s", refBase.c_str());
        snprintf(pl->textoTramada, sizeof pl->textoTramada, "%.3s", tramada.c_str());
        lista_t *ps = pantallas != NULL ? pantallas : l_crear();
        for (pantalla_uni_t *s : L.pantallas) {
            // In this mode the generated walls in pantallas are the floor's, and those of the file
            // are freed; otherwise the file's walls join the list.
            if (vdefLectPlanta) paun_libera(s, CIERTO);
            else l_insertar_cola(s, ps);
        }
        L.pantallas.clear();
        // Read for a drawing, the walls went with their parts: a later
        // failure must not free those parts again (it did, on the report's
        // way out of a stale floor read outside the floor entry).
        if (vdefLectPlanta) L.partes.clear();
        // The floor was made with a list of its own, which is replaced by the caller's or by a new
        // one.
        l_destruir(pl->pantallas);
        pl->pantallas = ps;
        if (L.tramadas != NULL && arr_GetNumElementos(L.tramadas) > 0) pl->tramadas = L.tramadas;
        else arr_DestruirSiExiste(L.tramadas);
        L.tramadas = NULL;

        // The closing sections.
        if (F >= 24) {
            r.seccion = "abacos";
            std::vector<ab_pilar_fichero_t> entradas;
            // The drop-panel reader names columns by their record in this file, so it gets the
            // stored positions with the column matched to each. It fills ids and panyosAbacos,
            // which the repairs below work from.
            for (const registro_pilar_t &p : L.tabla) entradas.push_back(ab_pilar_fichero_t{p.posicion, p.pilar});
            const ab_tabla_pilares_t tablaAbacos = {(uint32_t)entradas.size(), entradas.data()};
            if (!por_fichero(r, [&](FILE *f) { return ab_lee_abacos((int16_t)F, f, &tablaAbacos, L.pilares, ids, panyosAbacos, pl); }))
                r.rechaza();
        }
        if (F >= 27) {
            r.seccion = "lineas de seccion";
            por_fichero(r, [&](FILE *f) { lsec_lee(f, (uint16_t)F, pl); return 0; });
        }
        if (F >= 29) {
            r.seccion = "base de rotulos de alineaciones";
            const int n = r.cuenta16(1);
            if (n > 250) r.rechaza();
            if (n >= 2) {
                const std::string t = r.texto((size_t)n);
                if (!t.empty()) pl_asigna_baseRotulosAlineaciones(t.c_str(), pl);
            }
        }
        if (F >= 33) {
            r.seccion = "lineas de negativos";
            por_fichero(r, [&](FILE *f) { return lneg_lee(f, (uint16_t)F, pl); });
        }
        if (F >= 55) {
            r.seccion = "cosmetica";
            pl_asigna_cosmetica(por_fichero(r, [&](FILE *f) { return csm_lee(f); }), pl);
        }
        if (F >= 56) {
            r.seccion = "refuerzos de forjado";
            const int16_t version = F >= 59 ? r.i16() : 0;
            std::vector<void *> leidos;
            // Asked before reading, because no array comes back both when there is none and when
            // an element failed. The answer tells the two apart: one is accepted and the other
            // refuses the file.
            const BOOL presente = r.presente();
            array_t *a = por_fichero(r, [&](FILE *f) { return fich0_lee_array(lee_refuerzo, f, (uint16_t)version, &leidos); });
            formFich = (int16_t)F;
            if (a == NULL) {
                for (void *e : leidos) raf_libera(e);
                // An absent array reads as none; an element that failed leaves a damaged file.
                if (presente) r.rechaza();
            } else
                pl_asigna_refuerzosArmForjado(a, pl);
        }
        // Three cases: before 68 the lines are worked out from the joists, from 69 they are stored
        // here, and 68 alone stores them after the last section, where they are read below.
        if (F < 68) ligu_de_viguetas(pl->panyos, pl->array_lineas_igualacion);
        else if (F >= 69) lee_lineas_igualacion(L, pl);
        if (F >= 70) {
            r.seccion = "alineaciones de alveoplacas";
            ASERTO_TEXTO(pl->array_alineaciones_alveoplacas != NULL &&
                             arr_GetNumElementos(pl->array_alineaciones_alveoplacas) == 0,
                         "pl->array_alineaciones_alveoplacas != NULL && arr_GetNumElementos(pl->array_alineaciones_alveoplacas) == 0");
            if (!por_fichero(r, [&](FILE *f) {
                    return alialvpl_binario_array(pl->array_alineaciones_alveoplacas, pl->panyos, f, FALSO);
                }))
                r.rechaza();
        }
        r.seccion = "alineaciones de vigas";
        // The tag says what follows. With 1 come the beam alignments and then a second tag for the
        // inclined-beam supports; files without alignments have that second tag here.
        int tag = r.i16();
        if (tag == 1) {
            if (fptr_met_info2 != NULL) fptr_met_info2("Alineaciones", msg_texto(TU_CATALOGO_UNIDIR, 1342));
            std::vector<void *> leidas;
            const BOOL presente = r.presente();
            array_t *a = por_fichero(r, [&](FILE *f) { return fich0_lee_array(lee_aliviga, f, (uint16_t)F, &leidas); });
            if (a == NULL && presente) {
                for (void *e : leidas) alvi_libera(e);
                r.rechaza();
            }
            if (a != NULL) {
                std::unordered_map<const viga_t *, uint16_t> posicion;
                uint16_t i = 0;
                for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas))
                    posicion.emplace((const viga_t *)l_dato(n), ++i);
                for (uint32_t k = 0; k < arr_GetNumElementos(a); k++) {
                    aliviga_t *al = (aliviga_t *)arr_GetPuntero(a, k);
                    const uint16_t nb = alvi_num_vigas(al);
                    BOOL mal = nb == 0;
                    for (uint16_t j = 0; j < nb; j++) {
                        const uint16_t v = alvi_posicion_viga(al, j);
                        // A number that names no beam does not refuse the file: the alignment is
                        // kept and the floor is marked to have its alignments made again.
                        if (v < 1 || v > vigasFichero.size() || vigasFichero[v - 1] == NULL) {
                            mal = CIERTO;
                            continue;
                        }
                        viga_t *aux = vigasFichero[v - 1];
                        ASERTO_TEXTO(aux != NULL, "aux != NULL");
                        alvi_asigna_posicion_viga(posicion[aux], j, al);
                        vi_asigna_aliviga(al, aux);
                    }
                    if (mal) {
                        pl_asigna_rehacer_alivigas(pl, 1);
                        s_hayCambios_en_lectura = CIERTO;
                    }
                }
                pl_asigna_alivigas(a, pl);
            }
            r.seccion = "apoyos de vigas inclinadas";
            tag = r.i16();
        }
        // Only tags 2 and 3 stand here, and nothing follows the supports but
        // the equalization lines of format 68.  A copy from another group
        // reads them past and keeps none.
        if (tag != 2 && tag != 3) r.rechaza();
        if (vdefLectPlanta != 1) lee_apoyos_inclinados(L, pl, tag, vigasFichero);
        else salta_apoyos_inclinados(r, tag);
        if (F == 68) {
            pl_asigna_hayCambios(pl, CIERTO);
            lee_lineas_igualacion(L, pl);
        }
        r.seccion = "fin del fichero";
        // The file has to end exactly here. Bytes left over mean that some section was read with
        // the wrong length, although each one looked right.
        if (r.quedan() != 0) r.rechaza();
    } catch (const rechazo_t &e) {
        L.libera_todo();
        if (pilaresPropios) l_destruir(L.pilares);
        arr_DestruirSiExiste(ids);
        l_destruir(panyosAbacos);
        termina_lectura();
        aviso_interno_y_salir(4, "Fichero de planta %s dañado (%s)", FALSO,
                              nombreFichero != NULL ? nombreFichero : "", e.seccion);
    }
    // Leaves the FILE just after what was read, since loading it into memory had taken it to the
    // end.
    lc_fseek(fichero, (int32_t)(r.base + (long)r.i), SEEK_SET);
    const int F = r.F;

    // What the job changed since the file was written.
    for (size_t k = 0; k < L.tiposAntiguos.size() && k < vigasFichero.size(); k++)
        if (L.tiposAntiguos[k] != NULL) vi_convierte_seccion_antigua(pl, vigasFichero[k], L.tiposAntiguos[k]);
    L.tiposAntiguos.clear();
    // A wall beam whose job wall does not stand in the group it is read for
    // becomes a plain beam to rebuild.
    for (viga_t *vi : vigasFichero) {
        if (F < 52 || vi == NULL || vi->secViga.tipoViga != VMURO_OBRA || vi->secViga.datos == NULL) continue;
        const muro_t *m = mur_busca_muro(vi_id_muro(vi), obra_muros(&vdefObra));
        // A wall that the job does not know is left alone here; only one that exists but stands in
        // other groups turns the beam into a plain one.
        if (m == NULL) continue;
        uint16_t gi = 0, gf = 0;
        mur_grupos(m, &gi, &gf);
        // The group asked about is the one the floor is for, not the one it comes from: a wall of
        // groups 1 to 3 copied from group 2 to group 5 loses its wall beams.
        if (ngrDestino >= gi && ngrDestino <= gf) continue;
        vi_convierte_en_plana(vi);
        L.rehacer.push_back(vi);
        s_hayCambios_en_lectura = CIERTO;
    }
    for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas))
        if (vi_actualiza_alas_bovedilla((viga_t *)l_dato(n))) {
            L.rehacer.push_back((viga_t *)l_dato(n));
            s_hayCambios_en_lectura = CIERTO;
        }
    corrige_extremos(L, pl);
    // A column support on a column whose outline is two points only, off
    // that segment: moved to its middle, the beam rebuilt.
    for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (vi->num_trozos_viga == 0 || vi->trozos_viga == NULL) continue;
        BOOL movido = FALSO;
        for (apoyo_t *ap : {vi->trozos_viga[0]->apOrg, vi->trozos_viga[vi->num_trozos_viga - 1]->apExt}) {
            if (ap == NULL || ap->tipo != APO_PILAR) continue;
            const poligono_t *pg = bp_poligono((const bigpilar_t *)ap->pilar_o_trozos);
            if (pg == NULL || pg_caras(pg) != 2) continue;
            const punto_t *a = pg_vertice(1, pg), *b = pg_vertice(2, pg);
            if (p_contenido(&ap->punto, a, b)) continue;
            ap->punto = punto_t{(a->x + b->x) / 2.0, (a->y + b->y) / 2.0};
            movido = CIERTO;
        }
        if (movido) {
            // The beam goes once to the full rebuild and leaves the list of old precision, which
            // would otherwise add it again when the two are joined.
            if (std::find(L.rehacer.begin(), L.rehacer.end(), vi) == L.rehacer.end()) L.rehacer.push_back(vi);
            L.flotantes.erase(std::remove(L.flotantes.begin(), L.flotantes.end(), vi), L.flotantes.end());
            s_hayCambios_en_lectura = CIERTO;
        }
    }
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        pa->angulo = pa_angulo_normalizado(pa->angulo, pa);
    }
    {
        // The floor's list should begin with the shear-wall beams. If one is found after a beam of
        // another kind, the floor is marked as changed; nothing is reordered here.
        BOOL otra = FALSO;
        for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas)) {
            const BOOL pantalla = ((viga_t *)l_dato(n))->secViga.tipoViga == VPIL_PANTALLA;
            if (!pantalla) otra = CIERTO;
            else if (otra) s_hayCambios_en_lectura = CIERTO;
        }
    }
    {
        // A prestressed beam of a family the job no longer has ends the program.
        uint16_t mayor = 0;
        for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas)) {
            const viga_t *vi = (const viga_t *)l_dato(n);
            // USHRT_MAX stands for a beam with no family, so it does not count towards the highest
            // index.
            if (vi->secViga.tipoViga != VPRETENSADA || vi->secViga.indiceVigaPretensada == USHRT_MAX) continue;
            if (vi->secViga.indiceVigaPretensada > mayor) mayor = vi->secViga.indiceVigaPretensada;
        }
        const uint16_t familias = pretobra_num_familias(&vdefObra);
        if (mayor > familias) {
            arr_DestruirSiExiste(ids);
            l_destruir(panyosAbacos);
            L.libera_todo();
            termina_lectura();
            if (progEje == PUNIDIR) di_DlogError(msg_texto(TU_CATALOGO_UNIDIR, 397), 4, (int)mayor, (int)familias);
            else tu_aviso(progreso, msg_texto(TU_CATALOGO_UNIDIR, 397), (int)mayor, (int)familias);
            error_salir(4);
        }
    }
    if (arr_GetNumElementos(ids) > 0) {
        if (fptr_met_info2 != NULL) fptr_met_info2(msg_texto(TU_CATALOGO_UNIDIR, 1367), "");
        ASERTO_TEXTO((s_funciones_cambios_lectura_planta) != NULL, "(s_funciones_cambios_lectura_planta) != NULL");
        if (s_funciones_cambios_lectura_planta != NULL) {
            ASERTO_TEXTO((s_funciones_cambios_lectura_planta->fptr_bab_borra_abacos_ids) != NULL,
                         "(s_funciones_cambios_lectura_planta->fptr_bab_borra_abacos_ids) != NULL");
            s_funciones_cambios_lectura_planta->fptr_bab_borra_abacos_ids(ids, pl);
        }
        std::unordered_set<const void *> enPlanta;
        // The callback may have removed beams along with the drop panels, so both lists are
        // checked against the beams still in the floor. The test uses the address alone and does
        // not look into a beam that may be gone.
        for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas)) enPlanta.insert(l_dato(n));
        for (auto *v : {&L.rehacer, &L.flotantes}) {
            std::vector<viga_t *> quedan;
            for (viga_t *vi : *v)
                if (enPlanta.count(vi)) quedan.push_back(vi);
            *v = quedan;
        }
    }
    arr_DestruirSiExiste(ids);
    if (fptr_met_fin_mensaje != NULL) fptr_met_fin_mensaje();

    // Files of old programs: a beam whose column end lies away from where
    // its axis meets the column goes to the beams to rebuild, once.
    if (reservado >= 0.0 || F < 23) {
        for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            if (vi->num_trozos_viga == 0 || vi->trozos_viga == NULL) continue;
            apoyo_t *org = vi->trozos_viga[0]->apOrg, *ext = vi->trozos_viga[vi->num_trozos_viga - 1]->apExt;
            double izq = 0.0, der = 0.0;
            vi_anchos(vi, &izq, &der);
            for (apoyo_t *ap : {org, ext}) {
                if (ap == NULL || ap_tipo(ap) != APO_PILAR) continue;
                punto_t *p = cv_encuentro_pilar_medio(ap_punto(org), ap_punto(ext), izq, der, (bigpilar_t *)ap_elemento(ap));
                BOOL lejos = p != NULL && p_dist2(p, ap_punto(ap)) > 0.000001;
                if (p != NULL) p_libera(p);
                for (viga_t *r : L.rehacer) lejos = lejos && r != vi;
                if (!lejos || reservado < 0.0) continue;
                // Listed once: not again among the beams of old precision.
                L.rehacer.push_back(vi);
                // The index steps back after the removal so that the next entry, which has moved
                // into this place, is not passed over.
                for (size_t k = 0; k < L.flotantes.size(); k++)
                    if (L.flotantes[k] == vi) L.flotantes.erase(L.flotantes.begin() + (long)k--);
            }
        }
    }

    // Every panel's joist angle in its normal range, then the slab model
    // checks every panel and hands back those to rebuild.
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        pa->angulo = pa_angulo_normalizado(pa->angulo, pa);
    }
    // Filled by the check with panels of the floor; the list is ours, the panels are not.
    L.rehacerPanyos = l_crear();
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos))
        pa_comprueba_lectura((panyo_t *)l_dato(n), pl, L.rehacerPanyos);

    const std::vector<bigpilar_t *> nuevos = pilares_nuevos(L);
    const BOOL modoPlanta = progEje == PUNIDIR;
    // Programs other than the floor entry and the reinforcement cannot use a floor that needs
    // repair. A floor without beams passes in any case.
    if (!modoPlanta && progEje != PARMADOS && l_longitud(pl->vigas) > 0) {
        const BOOL hay = !L.movidos.empty() || !L.apoyosEliminados.empty() || s_pantallas_fuera || !nuevos.empty() ||
                         !L.recrear.empty() || L.losasAntiguas || !L.flotantes.empty() || l_longitud(panyosAbacos) > 0 ||
                         l_longitud(L.rehacerPanyos) > 0;
        if (hay) {
            // These two findings are reported here because avisa_y_termina does not know them; if
            // they are the only ones it comes back, and the lines after it end the program.
            if (!nuevos.empty()) tu_aviso(progreso, msg_texto(TU_CATALOGO_UNIDIR, 1378), (int)ngrOrigen);
            if (l_longitud(panyosAbacos) > 0) tu_aviso(progreso, msg_texto(TU_CATALOGO_UNIDIR, 1381), (int)ngrOrigen);
            l_destruir(panyosAbacos);
            panyosAbacos = NULL;
            avisa_y_termina(L, pl, ngrOrigen, progreso);
            L.libera_todo();
            termina_lectura();
            error_salir(4);
        }
    }
    if (!L.recrear.empty()) {
        for (panyo_t *pa : L.recrear)
            if (s_funciones_cambios_lectura_planta != NULL) s_funciones_cambios_lectura_planta->fptr_parehpa_rehacer_panyo(pa);
        s_hayCambios_en_lectura = CIERTO;
    }
    // Panels to be made again are not counted: recrear has just been dealt with, and rehacerPanyos
    // goes to the caller at the end.
    const BOOL nada = L.movidos.empty() && L.apoyosEliminados.empty() && nuevos.empty() && L.rehacer.empty() &&
                      L.flotantes.empty() && l_longitud(panyosAbacos) == 0;
    // Beams are rebuilt only in the floor entry, and not for an empty floor read for another
    // group, which keeps just its generated beams.
    if (vdefEntradaPlanta && modoPlanta && !(vacia == -1 && vdefLectPlanta) && !nada) {
        if (!L.flotantes.empty()) {
            // Tells the caller that the beams are rebuilt for the old precision of their points.
            // It has to be decided before the two lists are joined, while rehacer still holds only
            // the beams with another reason.
            if (L.rehacer.empty()) *rehacer_por_formato_anterior_puntos_double = 1;
            for (viga_t *vi : L.flotantes) L.rehacer.push_back(vi);
        }
        if (fptr_met_info2 != NULL)
            fptr_met_info2(*rehacer_por_formato_anterior_puntos_double ? "#1342# #1383#" : "#1342#", "");
        ASERTO_TEXTO((s_funciones_cambios_lectura_planta) != NULL, "(s_funciones_cambios_lectura_planta) != NULL");
        if (s_funciones_cambios_lectura_planta != NULL) {
            ASERTO_TEXTO((s_funciones_cambios_lectura_planta->fptr_rv_rehacer_vigas) != NULL,
                         "(s_funciones_cambios_lectura_planta->fptr_rv_rehacer_vigas) != NULL");
            array_t *movidos = a_array(L.movidos), *eliminados = a_array(L.apoyosEliminados), *pn = a_array(nuevos);
            array_t *antiguas = arr_Crear(0, elem_PUNTERO, 0), *refs = arr_Crear(0, elem_PUNTERO, 0);
            // These two arrays point into the vectors themselves, to the points and to the
            // characters of the names, so the vectors must not change until the callback has
            // returned.
            for (punto_t &p : L.antiguas) arr_AnyadirPuntero(antiguas, &p);
            for (std::string &n : L.refEliminadas) arr_AnyadirPuntero(refs, (void *)n.c_str());
            lista_t *rehacer = l_crear();
            for (viga_t *vi : L.rehacer) l_insertar_cola(vi, rehacer);
            lista_t *resultado = s_funciones_cambios_lectura_planta->fptr_rv_rehacer_vigas(
                movidos, antiguas, eliminados, refs, pn, rehacer, panyosAbacos, pl);
            // The list of panels passes to the caller when it asked for one; otherwise it is
            // destroyed here, without touching the panels.
            if (panyosPorRehacer != NULL) *panyosPorRehacer = resultado;
            else if (resultado != NULL) l_destruir(resultado);
            for (array_t *a : {movidos, antiguas, eliminados, refs, pn}) arr_DestruirSiExiste(a);
            l_destruir(rehacer);
        }
        if (fptr_met_fin_mensaje != NULL) fptr_met_fin_mensaje();
    }
    if (F < 23) {
        if (modoPlanta && s_funciones_cambios_lectura_planta != NULL) {
            // The pieces lacking a panel on a side: those the slot may place
            // inside a panel (a copy, since it takes placed ones out).
            lista_t *sueltos = l_copiar(pl->sinPanyo);
            s_funciones_cambios_lectura_planta->fptr_rv_ver_vigas_dentro_panyos(sueltos, pl->panyos, pl);
            l_destruir(sueltos);
        }
        s_hayCambios_en_lectura = CIERTO;
    }
    if (panyosAbacos != NULL) l_destruir(panyosAbacos);
    // The panels of the check after reading join those the loader rebuilds.
    if (L.rehacerPanyos != NULL && l_longitud(L.rehacerPanyos) > 0 && panyosPorRehacer != NULL) {
        // The callback may have given no list, so one is made. The panels are added without
        // repeating those already in it.
        if (*panyosPorRehacer == NULL) *panyosPorRehacer = l_crear();
        for (nodo_lista_t *n = l_primero(L.rehacerPanyos); n != NULL; n = l_siguiente(n, L.rehacerPanyos))
            if (l_buscar(l_condicion_igual, l_dato(n), *panyosPorRehacer) == NULL)
                l_insertar_cola(l_dato(n), *panyosPorRehacer);
    }
    // Frees the separate supports made for the callback and the working lists; the floor keeps its
    // own supports.
    L.libera_reparaciones();
    L.pl = NULL;
    pl_comprueba_planta_panyos(pl);
    // A mark the floor already carries is not overwritten, so a reading without changes cannot
    // clear it.
    if (pl_hayCambios(pl) == 0) pl_asigna_hayCambios(pl, s_hayCambios_en_lectura);
    termina_lectura();
    (void)reservado;
    return pl;
}

// Lowers the marks without a reading, so that the next one starts as it asserts.
void lpl_olvida_lectura(void)
{
    termina_lectura();
}
