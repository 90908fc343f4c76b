// esftrian.cpp - the plate forces at the nodes of a wall's mesh (see
// esftrian.h).
#define MODULO_FUENTE "esftrian (ARMADO2D)"
#include "esftrian.h"

#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "progreso.h"
#include "veassert.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"

// Reads the forces at the corners of each triangle and merges coinciding corners into nodes
// carrying area-weighted averages. Every reading call first passes ficheros_validos, because the
// later seeks and reads do no range check of their own. A block then goes from lee_bloque into
// running averages kept outside the nodes, and these become node arrays only once the last
// triangle is done. The container call repeats this for each wall piece, while the raw variant
// keeps the corners apart. A stop by the user frees whatever was built and answers NULL.
#define CATALOGO_MUROSOT "/usr/VELK/BRALDEN/MUROSOT"

namespace {

const char *texto(uint16_t n)
{
    const char *t = msg_texto(CATALOGO_MUROSOT, n);
    // A text the catalogue does not give becomes an empty string, so the %s formats below never
    // receive NULL.
    return t != NULL ? t : "";
}

// Measures by seeking to the end and then puts the position back, so the caller's place in the
// stream survives the check.
int64_t tamanyo(FILE *f)
{
    const int32_t actual = lc_ftell(f);
    lc_fseek(f, 0, SEEK_END);
    const int32_t tam = lc_ftell(f);
    lc_fseek(f, actual, SEEK_SET);
    return tam;
}

const triangulo *tri(const array_t *triangulos, uint32_t t)
{
    return (const triangulo *)arr_GetPuntero(triangulos, t);
}

// Whether every triangle's block lies inside the forces file and, with a
// displacement file, every unknown of every corner inside it; one warning
// naming the file otherwise.
bool ficheros_validos(const array_t *triangulos, FILE *fe, FILE *fd, uint16_t H, uint32_t numvar)
{
    const int64_t dobles = tamanyo(fe) / 8;
    for (uint32_t t = 0; t < arr_GetNumElementos(triangulos); t++) {
        // Positions count in units of H doubles. With H = 2 and pos = 24 the block starts at
        // double 48 and ends at 96, so the file must hold at least 96 doubles, or 768 bytes.
        const int64_t pos = tri(triangulos, t)->pos_esfuerzos;
        if (pos < 0 || (int64_t)H * (pos + 24) > dobles) {
            aviso_interno("El fichero de esfuerzos %s no contiene los del triangulo %lu: no se lee", FALSO,
                          vio_nombre_fichero(fe, NULL), (unsigned long)t);
            return false;
        }
    }
    if (fd == NULL) return true;
    if ((int64_t)numvar * H > tamanyo(fd) / 8) {
        aviso_interno("El fichero de desplazamientos %s es mas corto que sus %lu incognitas: no se lee", FALSO,
                      vio_nombre_fichero(fd, NULL), (unsigned long)numvar);
        return false;
    }
    for (uint32_t t = 0; t < arr_GetNumElementos(triangulos); t++)
        for (const vertice_frnt &v : tri(triangulos, t)->vertices)
            for (int32_t g : v.gdl) {
                // An unknown may carry a minus sign, so only its magnitude is compared with
                // 1..numvar; 0 is refused. Widening before llabs keeps the most negative 32-bit
                // value from overflowing.
                const int64_t a = std::llabs((long long)g);
                if (a < 1 || a > (int64_t)numvar) {
                    aviso_interno("El fichero de desplazamientos %s no tiene la incognita %ld: no se lee", FALSO,
                                  vio_nombre_fichero(fd, NULL), (long)g);
                    return false;
                }
            }
    return true;
}

// The 24H values of a triangle: corner c, hypothesis h, value k at 8Hc + 8h + k.
void lee_bloque(FILE *fe, uint16_t H, int32_t pos, std::vector<double> &b)
{
    // The buffer is resized and zeroed for each triangle, so no value of the previous block can
    // remain. With H = 2, value 3 of hypothesis 1 at corner 1 is element 16 + 8 + 3 = 27.
    b.assign((size_t)24 * H, 0.0);
    // The product is formed in 64 bits and narrowed only for the seek, which takes a 32-bit
    // offset.
    lc_fseek(fe, (int32_t)((int64_t)8 * H * pos), SEEK_SET);
    lc_fread_doubles(b.size(), b.data(), fe);
}

// Builds a new array of 6 x H values, which the node receives and later frees. Hypotheses follow
// one another, six values each.
array_t *desplazamientos(const vertice_frnt &v, FILE *fd, uint16_t H, uint32_t numvar)
{
    array_t *a = arr_Crear((uint32_t)6 * H, elem_DOUBLE, 0);
    for (uint16_t h = 0; h < H; h++) {
        double d[6];
        fr_lee_desplazamientos(d, h, H, numvar, 6, v.gdl, fd, 0, 0, 1);
        const double r = d[5];
        // The rotation d[5] carries the two in-plane displacements over the offset (x + dx, y +
        // dy), as in a small rigid turn. With r = 0.001 and an offset of (3, 2), d[0] falls by
        // 0.002 and d[1] grows by 0.003. The other four values stay as read.
        d[0] -= r * (v.y + v.dy);
        d[1] += r * (v.x + v.dx);
        for (int k = 0; k < 6; k++) arr_SetDouble(a, (uint32_t)6 * h + k, d[k]);
    }
    return a;
}

// Accepts NULL and nodes whose arrays were not set yet, which is what the stop path of
// esftrian_nudos hands over.
void libera_nudo(void *p)
{
    nudo_muro *n = (nudo_muro *)p;
    if (n == NULL) return;
    if (n->esfuerzos != NULL) arr_Destruir(n->esfuerzos);
    if (n->desplazamientos != NULL) arr_Destruir(n->desplazamientos);
    mem_free(n);
}

// Whether the user closed the window (the record is then gone).
bool parado(progreso_t **progreso, uint32_t t)
{
    if (progreso == NULL || *progreso == NULL) return false;
    // The window is refreshed and the stop looked up at triangles 0, 15, 30 and so on, so up to 14
    // more triangles may be processed after the user closes it.
    if (t % 15 != 0) return false;
    prg_mensaje_temporal(*progreso, "%s: %lu", texto(5), (unsigned long)t);
    return prg_cancelado(progreso) != FALSO;
}

// Key of the search grid: a square cell one tolerance wide plus the piece number. Including the
// piece keeps corners of different pieces apart even at the same point.
struct celda_t {
    int64_t i, j;
    uint16_t s;
    bool operator==(const celda_t &o) const { return i == o.i && j == o.j && s == o.s; }
};
struct hash_celda {
    size_t operator()(const celda_t &c) const
    {
        return (size_t)(c.i * 73856093) ^ (size_t)(c.j * 19349663) ^ ((size_t)c.s << 7);
    }
};

// Floor, unlike a cast, also rounds down below zero, so the cells on both sides of the origin have
// the same width. Two coordinates closer than the tolerance thus fall in the same cell or in
// adjacent ones.
int64_t celda(double v) { return (int64_t)std::floor(v / ESFTRIAN_TOLERANCIA); }

}   // namespace

// ---------------------------------------------------------------- node lists

array_t *esftrian_nudos(const array_t *triangulos, const array_t *indices_sector, FILE *fileEsfuerzo,
                        FILE *fileDesplaz, uint16_t H, uint32_t numvar, array_t **indices_nudo, progreso_t **progreso)
{
    const uint32_t numTriangulos = arr_GetNumElementos(triangulos);
    ASERTO_PUNTERO(fileEsfuerzo);
    ASERTO(numTriangulos > 0);
    // Cleared before any early return, so a caller that gets NULL back never sees an old index
    // array.
    if (indices_nudo != NULL) *indices_nudo = NULL;
    if (fileEsfuerzo == NULL || numTriangulos == 0) return NULL;
    if (indices_sector != NULL && arr_GetNumElementos(indices_sector) < numTriangulos) {
        ASERTO_TEXTO(FALSO, "arr_GetNumElementos(indices_sector) >= numTriangulos");
        return NULL;
    }
    if (!ficheros_validos(triangulos, fileEsfuerzo, fileDesplaz, H, numvar)) return NULL;
    if (progreso != NULL && *progreso != NULL) prg_incidencia(*progreso, FALSO, FALSO, 0, "%s", texto(8));

    array_t *indices = indices_nudo != NULL ? arr_Crear(3 * numTriangulos, elem_U_LONG, 0) : NULL;
    std::vector<nudo_muro *> nudos;
    // Averages under construction, parallel to nudos: entry i belongs to node i. The two vectors
    // must grow together.
    std::vector<std::vector<double>> valores;
    std::unordered_map<celda_t, std::vector<uint32_t>, hash_celda> rejilla;
    std::vector<double> bloque;
    bool stop = false;

    for (uint32_t t = 0; t < numTriangulos && !stop; t++) {
        if (parado(progreso, t)) {
            stop = true;
            break;
        }
        const triangulo *tr = tri(triangulos, t);
        // Each corner takes a third of the triangle's area as its weight, so the node's area ends
        // as the sum of these thirds.
        const double w = murofrnt_area_triangulo(tr) / 3.0;
        // Without sector indices every corner belongs to piece 0 and only position decides the
        // merge.
        const uint16_t s = indices_sector != NULL ? arr_GetUShort(indices_sector, t) : 0;
        lee_bloque(fileEsfuerzo, H, tr->pos_esfuerzos, bloque);
        const double xs[3] = {tr->x1, tr->x2, tr->x3}, ys[3] = {tr->y1, tr->y2, tr->y3};
        const double xmax = fmax(xs[0], fmax(xs[1], xs[2])), xmin = fmin(xs[0], fmin(xs[1], xs[2]));
        const double ymax = fmax(ys[0], fmax(ys[1], ys[2])), ymin = fmin(ys[0], fmin(ys[1], ys[2]));
        for (int c = 0; c < 3; c++) {
            const double x = xs[c], y = ys[c];
            // the first node of the piece within the tolerance: look in the
            // cell and its neighbours, keep the lowest index
            uint32_t hallado = UINT32_MAX;
            const int64_t ci = celda(x), cj = celda(y);
            for (int64_t di = -1; di <= 1; di++)
                for (int64_t dj = -1; dj <= 1; dj++) {
                    auto it = rejilla.find(celda_t{ci + di, cj + dj, s});
                    if (it == rejilla.end()) continue;
                    for (uint32_t k : it->second) {
                        // Indices in a cell ascend because nodes are appended as they are created,
                        // so nothing after this one could be lower than the match already held.
                        if (k >= hallado) break;
                        if (fabs(nudos[k]->x - x) < ESFTRIAN_TOLERANCIA && fabs(nudos[k]->y - y) < ESFTRIAN_TOLERANCIA)
                            hallado = k;
                    }
                }
            if (hallado == UINT32_MAX) {
                nudo_muro *n = (nudo_muro *)mem_calloc(1, sizeof(nudo_muro));
                n->x = x;
                n->y = y;
                n->indice_sector = s;
                // Displacements come from the corner that creates the node; corners merged later
                // add forces but do not read displacements again.
                if (fileDesplaz != NULL) n->desplazamientos = desplazamientos(tr->vertices[c], fileDesplaz, H, numvar);
                hallado = (uint32_t)nudos.size();
                nudos.push_back(n);
                valores.emplace_back((size_t)8 * H, 0.0);
                // Filed under the cell of its own coordinates only; the search over nine cells is
                // what finds it from across a cell border.
                rejilla[celda_t{ci, cj, s}].push_back(hallado);
            }
            if (indices != NULL) arr_SetULong(indices, 3 * t + c, hallado);
            nudo_muro *n = nudos[hallado];
            std::vector<double> &v = valores[hallado];
            const double *nuevo = &bloque[(size_t)8 * H * c];
            if (n->num_triangulos == 0) {
                for (size_t k = 0; k < v.size(); k++) v[k] = nuevo[k];
            } else {
                // Running weighted mean. With A = 2 held and w = 1 arriving, f = 2/3, so the old
                // value counts two thirds and the new one a third. When both areas are zero the
                // split is even, which avoids dividing by zero.
                const double A = n->area, f = A + w > 0.0 ? A / (A + w) : 0.5;
                for (size_t k = 0; k < v.size(); k++) v[k] = v[k] * f + nuevo[k] * (1.0 - f);
            }
            // Area grows only after the average, since f needs the weight from before this
            // triangle.
            n->area += w;
            n->num_triangulos++;
            // A triangle reaching beyond the node by more than the tolerance shows that the mesh
            // goes on to that side. Flags are only ever set, so one such triangle is enough, and a
            // side left unset has no mesh beyond it.
            if (xmax - ESFTRIAN_TOLERANCIA > n->x) n->compartido_derecha = CIERTO;
            if (xmin + ESFTRIAN_TOLERANCIA < n->x) n->compartido_izquierda = CIERTO;
            if (ymax - ESFTRIAN_TOLERANCIA > n->y) n->compartido_arriba = CIERTO;
            if (ymin + ESFTRIAN_TOLERANCIA < n->y) n->compartido_abajo = CIERTO;
        }
    }

    // At this point the nodes hold displacements at most, as their forces are still in valores, so
    // freeing the nodes and the index array releases everything.
    if (stop) {
        for (nudo_muro *n : nudos) libera_nudo(n);
        if (indices != NULL) arr_Destruir(indices);
        return NULL;
    }
    array_t *lista = arr_Crear(0, elem_PUNTERO, 0);
    // List order equals creation order, which is what makes the numbers stored in indices valid
    // positions in the list.
    for (size_t i = 0; i < nudos.size(); i++) {
        nudo_muro *n = nudos[i];
        n->esfuerzos = arr_Crear((uint32_t)valores[i].size(), elem_DOUBLE, 0);
        for (size_t k = 0; k < valores[i].size(); k++) arr_SetDouble(n->esfuerzos, (uint32_t)k, valores[i][k]);
        arr_AnyadirPuntero(lista, n);
    }
    if (indices_nudo != NULL) *indices_nudo = indices;
    return lista;
}

void esftrian_libera_lista_nudos(array_t *nudos)
{
    if (nudos != NULL) arr_DestruirPunteros(nudos, libera_nudo);
}

// ---------------------------------------------------------------- one node

nudo_muro *esftrian_crea_nudo(uint16_t planta, int32_t reservado, array_t *desp, array_t *esf, double x, double z,
                              int32_t reservado2, int32_t reservado3)
{
    (void)reservado;
    (void)reservado2;
    (void)reservado3;
    nudo_muro *n = (nudo_muro *)mem_calloc(1, sizeof(nudo_muro));
    n->x = x;
    n->y = z;
    n->indice_sector = planta;
    n->desplazamientos = desp;
    n->esfuerzos = esf;
    return n;
}

void esftrian_libera_nudo(void *nudo)
{
    ASERTO_PUNTERO(nudo);
    libera_nudo(nudo);
}

static void libera_lista(void *l) { esftrian_libera_lista_nudos((array_t *)l); }

void esftrian_libera_nudos_contenedor(array_t *listas)
{
    if (listas != NULL) arr_DestruirPunteros(listas, libera_lista);
}

// Uses neither displacements nor sector numbers: each piece gets its own call, so corners of two
// pieces are not merged and every node carries sector 0.
array_t *esftrian_nudos_contenedor(const contenedor *contenedor, FILE *fileEsfuerzo, uint16_t H,
                                   const array_t *nombres, progreso_t **progreso)
{
    ASERTO_PUNTERO(contenedor);
    ASERTO_PUNTERO(fileEsfuerzo);
    ASERTO_TEXTO(progreso != NULL && *progreso != NULL, "(progreso) != NULL");
    if (contenedor == NULL || fileEsfuerzo == NULL) return NULL;
    array_t *listas = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < arr_GetNumElementos(contenedor->muros); i++) {
        const muro_frnt *m = (const muro_frnt *)arr_GetPuntero(contenedor->muros, i);
        if (progreso != NULL && *progreso != NULL) {
            const char *nombre = nombres != NULL && i < arr_GetNumElementos(nombres) ? arr_GetCADENA(nombres, i) : "";
            prg_mensaje_temporal(*progreso, "%s", nombre != NULL ? nombre : "");
        }
        array_t *l = esftrian_nudos(m->triangulos, NULL, fileEsfuerzo, NULL, H, 0, NULL, progreso);
        if (l == NULL) {   // stopped, or a file that does not hold the piece
            // One piece without a list discards those already built, so the result is either
            // complete, with list i for piece i, or NULL.
            esftrian_libera_nudos_contenedor(listas);
            return NULL;
        }
        arr_AnyadirPuntero(listas, l);
    }
    return listas;
}

static void destruye_array(void *a) { arr_Destruir((array_t *)a); }

// Leaves coinciding corners separate and unaveraged, for callers that need the values triangle by
// triangle. The caller owns the outer array and each inner one.
array_t *esftrian_esfuerzos_triangulos(const array_t *triangulos, FILE *fileEsfuerzo, uint16_t H, progreso_t **progreso)
{
    ASERTO_PUNTERO(fileEsfuerzo);
    ASERTO_TEXTO(progreso != NULL && *progreso != NULL, "(progreso) != NULL");
    const uint32_t numTriangulos = arr_GetNumElementos(triangulos);
    ASERTO(numTriangulos > 0);
    if (fileEsfuerzo == NULL || numTriangulos == 0) return NULL;
    if (!ficheros_validos(triangulos, fileEsfuerzo, NULL, H, 0)) return NULL;
    if (progreso != NULL && *progreso != NULL) prg_incidencia(*progreso, FALSO, FALSO, 0, "%s", texto(7));
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    std::vector<double> bloque;
    for (uint32_t t = 0; t < numTriangulos; t++) {
        if (parado(progreso, t)) {
            arr_DestruirPunteros(r, destruye_array);
            return NULL;
        }
        lee_bloque(fileEsfuerzo, H, tri(triangulos, t)->pos_esfuerzos, bloque);
        for (int c = 0; c < 3; c++) {
            array_t *a = arr_Crear((uint32_t)8 * H, elem_DOUBLE, 0);
            // Copies the 8H values of corner c, keeping their order, so hypothesis h still starts
            // at element 8h.
            for (uint32_t k = 0; k < (uint32_t)8 * H; k++) arr_SetDouble(a, k, bloque[(size_t)8 * H * c + k]);
            arr_AnyadirPuntero(r, a);
        }
    }
    return r;
}
