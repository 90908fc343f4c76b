/*
 * Ties a slab patch's sub-structure to the building model and places the pre-processor's bars that
 * touch the slabs. For a patch, lc_conecta_barras_externas has to run before the external nodes
 * are used, since it can lengthen the list that fixes both the degrees of freedom of the use
 * elements and the local numbers in the sub-structure. A bar then goes either into a sub-structure
 * or, storey by storey, into the model's element file. The shared array of bars carries the state:
 * a placed bar is zeroed there, and the later passes skip it. Bad input ends the run through
 * lc_rechaza.
 */
#include "losacond.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "frbahinc.h"
#include "frlocel.h"
#include "frtipos.h"
#include "lcnudos.h"
#include "lcrechazo.h"
#include "lcsst.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkfrnt.h"

#define MODULO_FUENTE "losacond"

// With nudosFront 100, 40 nodes per storey and 25 added by the mesh, node 90 on storey 2 becomes
// 170 and node 105 becomes 155. The sign is tested before the cast, or a negative number would
// look like a huge added node. The product is taken in 64 bits, so callers can check the range of
// the result before narrowing it.
int64_t lc_nudo_en_planta(int32_t nudo, uint16_t p, const lc_plantas_grupo_t *grupo)
{
    const uint32_t paso = (nudo > 0 && (uint32_t)nudo > grupo->nudosFront) ? grupo->nudosAnyadidosMalla
                                                                            : grupo->nudosPorPlantaGrupo;
    return (int64_t)nudo + (int64_t)p * paso;
}

// Takes the next sub-structure number once and gives that same number to the uses of all the
// storeys. With 10 initial sub-structures and 2 already added, the number is 13.
void lc_graba_usos_subestructura(uint16_t nudosconex, const int32_t *nudosconectados, int32_t parte,
                                 uint32_t num_nudos, const lc_plantas_grupo_t *grupo, uint16_t NumHip,
                                 uint16_t numSubInicial, FILE *elemento_prv, const struct front_t *front,
                                 uint32_t *numElementos, uint16_t *maxNevab)
{
    ASERTO_PUNTERO(grupo);
    ASERTO_PUNTERO(elemento_prv);
    // the model's count of sub-structures is 16-bit: refused before it wraps
    const uint32_t total = (uint32_t)numSubInicial + s_SubEstructurasAdicionales + 1;
    if (total > UINT16_MAX)
        lc_rechaza(LC_RECHAZO_DATOS,
                   "El modelo llega a %lu subestructuras con los retales de las losas, y no caben m\xA0s de %u: suba RETAL",
                   (unsigned long)total, (unsigned)UINT16_MAX);
    s_SubEstructurasAdicionales++;
    const uint16_t subestructura = (uint16_t)(numSubInicial + s_SubEstructurasAdicionales);
    for (uint16_t p = 0; p < grupo->numPlantas; p++) {
        // The counts fr_graba_vars keeps go to a scratch record: the model's
        // own are the driver's, for the parameter file.
        front_t cuenta{};
        // fr_graba_vars needs the relations to replace related degrees of freedom by their
        // masters, so these alone are carried over from front.
        cuenta.relaciones = front != NULL ? front->relaciones : NULL;
        vars_locel_t *vars = locel_crea();
        // The bound is inclusive: the extra turn, i == nudosconex, adds the floor part after the
        // connected nodes. Three connected nodes thus give four nodes and 12 degrees of freedom.
        for (uint32_t i = 0; i <= nudosconex; i++) {
            const int32_t nudo = i < nudosconex ? nudosconectados[i] : parte;
            // Only the connected nodes may be nodes the slabs added.
            ASERTO(nudo <= 0 || (uint32_t)nudo <= grupo->nudosFront || i < nudosconex);
            const int64_t desplazado = lc_nudo_en_planta(nudo, p, grupo);
            // Node n owns degrees of freedom 3n - 2 to 3n, so 3n has to fit in 32 bits; the
            // largest node accepted is 715827882.
            ASERTO(desplazado > 0 && 3 * desplazado <= INT32_MAX);
            if (desplazado > 0 && 3 * desplazado <= INT32_MAX) fr_vars_anyade_nudo(vars, (int32_t)desplazado);
        }
        // The count is taken before vars is handed over for writing, and maxNevab is raised from
        // this copy.
        const uint16_t nevab = vars->nevab;
        fr_graba_vars(vars, &cuenta, elemento_prv, FALSO);
        bin_graba_ushort(LC_TIPO_USO_SUBESTRUCTURA, elemento_prv);
        bin_graba_ushort(subestructura, elemento_prv);
        bin_graba_long((int32_t)(3 * num_nudos), elemento_prv);
        bin_graba_ushort(p, elemento_prv);
        bin_graba_ushort(1, elemento_prv);
        for (uint16_t h = 0; h < NumHip; h++) bin_graba_double(1.0, elemento_prv);
        bin_graba_double(0.0, elemento_prv);
        bin_graba_double(0.0, elemento_prv);
        bin_graba_double(grupo->cotaDePlanta[p], elemento_prv);
        if (numElementos != NULL) (*numElementos)++;
        if (maxNevab != NULL && nevab > *maxNevab) *maxNevab = nevab;
    }
}

// ---- the pre-processor's bars that reach the slabs

namespace {

// Built byte by byte, so it needs no alignment and does not depend on the machine's byte order: 09
// 00 gives 9.
uint16_t lee_u16(const unsigned char *p) { return (uint16_t)(p[0] | (p[1] << 8)); }

// The cast to unsigned makes the shifts well defined for a negative value too.
void pon_i32(unsigned char *p, int32_t v)
{
    for (int i = 0; i < 4; i++) p[i] = (unsigned char)(((uint32_t)v >> (8 * i)) & 0xFF);
}

// The whole record [inicio, fin) of BARRLOSA.DAT.
std::vector<unsigned char> lee_registro(FILE *barrlosa, const lc_barra_externa_t *b)
{
    // fin is exclusive. Two bytes are the least that lets a caller read nevab, and nothing more is
    // promised: the callers check the rest of the length themselves. The upper limit stops a
    // damaged offset from asking for a huge buffer.
    const int64_t tam = b->fin - b->inicio;
    if (barrlosa == NULL || b->inicio < 0 || tam < 2 || tam > FR_TAM_REGISTRO_MAX)
        lc_rechaza(LC_RECHAZO_FICHERO, "La barra %ld-%ld de BARRLOSA.DAT (byte %lld) no se puede leer: %lld bytes",
                   (long)b->primero, (long)b->segundo, (long long)b->inicio, (long long)tam);
    std::vector<unsigned char> r((size_t)tam);
    if (fseeko(barrlosa, (off_t)b->inicio, SEEK_SET) != 0 || fread(r.data(), 1, r.size(), barrlosa) != r.size())
        lc_rechaza(LC_RECHAZO_FICHERO, "BARRLOSA.DAT cortado en la barra %ld-%ld (byte %lld)", (long)b->primero,
                   (long)b->segundo, (long long)b->inicio);
    return r;
}

// Ends the run, so code after a call may rely on the condition that was tested.
[[noreturn]] void barra_mal(const lc_barra_externa_t *b, const char *que)
{
    lc_rechaza(LC_RECHAZO_FICHERO, "La barra %ld-%ld de BARRLOSA.DAT (byte %lld): %s", (long)b->primero,
               (long)b->segundo, (long long)b->inicio, que);
}

// Place (from 0) of a building node among the patch's connected nodes, or -1.
int32_t conectado(const lc_nudosretal_t *r, int32_t general)
{
    for (uint16_t j = 0; j < r->nudosconex; j++)
        if (r->nudosconectados[j] == general) return j;
    return -1;
}

// The patch's beam-node entry of nudoviga k, or NULL.
const lc_nudo_viga_retal_t *nudo_viga(const lc_nudosretal_t *r, int32_t k)
{
    for (uint16_t j = 0; j < r->nudosvig; j++)
        if (r->nudosvigas[j].nudoviga == k) return &r->nudosvigas[j];
    return NULL;
}

}   // namespace

void lc_conecta_barras_externas(uint32_t numBarrasExternas, lc_barra_externa_t **BarrasExternas,
                                lc_nudosretal_t *nudosretal, const lc_cond_a_no_cond_t *tabla, int32_t retal_x,
                                int32_t retal_y)
{
    // Without beam nodes in the patch no bar can land on it.
    if (nudosretal->nudosvig == 0) return;
    lc_nudo_t *n = lc_crea_buffer_nudo();
    for (uint32_t i = 0; i < numBarrasExternas; i++) {
        const lc_barra_externa_t *b = lc_barra_externa(i, numBarrasExternas, BarrasExternas);
        // Only a bar with one building end and one beam end matters here. Two positive ends are
        // skipped, and so are two beam ends and the (0, 0) of a bar already placed.
        if ((b->primero > 0) == (b->segundo > 0)) continue;
        int32_t viga, general;
        if (b->primero <= 0) {
            if (b->primero == 0) barra_mal(b, "una barra consumida con un extremo");
            // Either end may be the beam one: (-7, 42) and (42, -7) both give viga 7 and general
            // 42.
            viga = -b->primero, general = b->segundo;
        } else {
            if (b->segundo == 0) barra_mal(b, "una barra consumida con un extremo");
            viga = -b->segundo, general = b->primero;
        }
        // A building node already external to the patch needs nothing more. Beam nodes appended
        // for earlier bars count in this search, so they can bring in a bar further down the list.
        if (nudo_viga(nudosretal, viga) == NULL || conectado(nudosretal, general) >= 0) continue;
        // The answer counts from 1, and the contour entries need the place from 0.
        const uint16_t indice =
            (uint16_t)(lc_anyade_distinto_retal(general, &nudosretal->nudosconex, &nudosretal->nudosconectados) - 1);
        uint32_t *nudos = NULL;
        const uint32_t num = lc_nudos_cond_de_general(tabla, (uint32_t)general, &nudos, retal_x, retal_y);
        for (uint32_t k = 0; k < num; k++) {
            lc_lee_nudo(nudos[k], n);
            // A slab node paired with this building node must carry its general number and a
            // negative nudoGrabar, whose opposite becomes the nudoviga under which bars find it.
            // Anything else means that the pair list and the nodes disagree.
            if (n->nudoGeneral != general || n->nudoGrabar >= 0) {
                free(nudos);
                lc_libera_buffer_nudo(n);
                lc_rechaza(LC_RECHAZO_FICHERO,
                           "El nudo %lu de la losa, del nudo general %ld, tiene nudoGeneral %ld y nudoGrabar %ld",
                           (unsigned long)nudos[k], (long)general, (long)n->nudoGeneral, (long)n->nudoGrabar);
            }
            nudosretal->nudoscontorno = (lc_nudo_retal_t *)realloc(nudosretal->nudoscontorno,
                                                                   ((size_t)nudosretal->nudoscont + 1) * sizeof(lc_nudo_retal_t));
            if (nudosretal->nudoscontorno == NULL || nudosretal->nudoscont == UINT16_MAX)
                lc_rechaza(LC_RECHAZO_FICHERO, "El retal (%d, %d) tiene m\xA0s de %u nudos de contorno", (int)retal_x,
                           (int)retal_y, (unsigned)UINT16_MAX);
            // The contour entry ties the slab node, with its offsets dx and dy, to the building
            // node through indice. The same node is then listed as a beam node, so that bars
            // ending on it can be resolved.
            nudosretal->nudoscontorno[nudosretal->nudoscont++] = lc_nudo_retal_t{nudos[k], indice, n->dx, n->dy};
            lc_anyade_nudo_viga(nudos[k], n->nudoGrabar, n->dx, n->dy, n->coaccion, &nudosretal->nudosvig,
                                &nudosretal->nudosvigas);
        }
        free(nudos);
    }
    lc_libera_buffer_nudo(n);
}

// Local nodes run in this order: the connected nodes from 1, the floor part, then the interior
// groups. nudosconex must therefore be final before the call. A bar between two building nodes
// that are both connected to the patch is moved as well, and zeroing it keeps it out of the
// model's own copy.
uint32_t lc_copia_barras_externas_sst(uint32_t numBarrasExternas, lc_barra_externa_t **BarrasExternas,
                                      const lc_nudosretal_t *nudosretal, FILE *barrlosa)
{
    if (nudosretal->nudosvig == 0) return 0;
    uint32_t movidas = 0;
    lc_nudo_t *n = lc_crea_buffer_nudo();
    const uint32_t parte = (uint32_t)nudosretal->nudosconex + 1;
    for (uint32_t i = 0; i < numBarrasExternas; i++) {
        lc_barra_externa_t *b = lc_barra_externa(i, numBarrasExternas, BarrasExternas);
        if (b->primero == 0) {
            if (b->segundo != 0) barra_mal(b, "una barra consumida con un extremo");
            continue;
        }
        // the local node of an end of the patch, 0 when the end is not in it
        auto local = [&](int32_t extremo) -> uint32_t {
            if (extremo > 0) {
                const int32_t j = conectado(nudosretal, extremo);
                return j >= 0 ? (uint32_t)j + 1 : 0;
            }
            const lc_nudo_viga_retal_t *v = nudo_viga(nudosretal, -extremo);
            if (v == NULL) return 0;
            // The buffer n is shared by both ends and overwritten at each lookup, so only the
            // resulting number is kept.
            lc_lee_nudo(v->nudo, n);
            // A zero numeroGrado means that the node is in no interior group, so it must be found
            // through its general number among the connected nodes.
            if (n->numeroGrado == 0) {
                const int32_t j = n->nudoGeneral > 0 ? conectado(nudosretal, n->nudoGeneral) : -1;
                if (j < 0) barra_mal(b, "j < nudosretal->nudosconex: el nudo de viga no es un nudo conectado del retal");
                return (uint32_t)j + 1;
            }
            if (!(n->nudoGrabar < 0 && n->numeroGrado <= nudosretal->nudosdesconex))
                barra_mal(b, "pNodo->numeroGrado <= nudosretal->nudosdesconex");
            // With 4 connected nodes the floor part is 5, and a beam node of group 2 becomes local
            // node 7.
            return parte + n->numeroGrado;
        };
        const uint32_t l1 = local(b->primero);
        if (l1 == 0) continue;
        // Tested before the lookup, where 0 would be taken for a beam node with number 0.
        if (b->segundo == 0) barra_mal(b, "el segundo extremo es 0");
        const uint32_t l2 = local(b->segundo);
        if (l2 == 0) {
            // A beam node in the patch whose other end is outside it cannot be placed anywhere, so
            // it is refused. A building node may be shared with other patches or with the model,
            // so that bar is left for them.
            if (b->primero <= 0) barra_mal(b, "un extremo es un nudo de viga del retal y el otro no es del retal");
            continue;
        }
        const std::vector<unsigned char> r = lee_registro(barrlosa, b);
        const uint16_t nevab = lee_u16(r.data());
        if (nevab != 9 && nevab != 6) barra_mal(b, "nevab == 9 || nevab == 6");
        // The record is u16 nevab, nevab 32-bit numbers, u16 nevab_modificado and then the type
        // with its fields. What is moved starts at the type: a 200-byte record of 9 degrees gives
        // 200 - 36 - 4 = 160 bytes.
        const int64_t cuerpo = (int64_t)r.size() - 4 * nevab - 4;
        if (cuerpo <= 0) barra_mal(b, "tamBuffer > 0");
        if (lee_u16(r.data() + 2 + 4 * nevab) != 0) barra_mal(b, "nevab_modificado == 0");
        // Nine degrees of freedom are two ends and the floor part; six are the two ends alone, and
        // the part is passed as 0.
        lc_graba_gdl_sst((uint16_t)(nevab / 3), l1, l2, nevab == 9 ? parte : 0);
        lc_graba_bytes_sst(r.data() + 4 + 4 * nevab, (size_t)cuerpo);
        b->primero = b->segundo = b->parte = 0;
        movidas++;
    }
    lc_libera_buffer_nudo(n);
    return movidas;
}

// Takes the bars that still have two building ends, so a sub-structure pass made earlier has first
// claim on them. Each record is read once, checked in full and then rewritten in place for storey
// after storey.
void lc_copia_barras_externas_prv(uint32_t numBarrasExternas, lc_barra_externa_t **BarrasExternas,
                                  const lc_plantas_grupo_t *grupo, uint16_t g, uint32_t numNudosModelo,
                                  FILE *barrlosa, FILE *elemento_prv, uint32_t *numElementos, uint16_t *maxNevab)
{
    for (uint32_t i = 0; i < numBarrasExternas; i++) {
        lc_barra_externa_t *b = lc_barra_externa(i, numBarrasExternas, BarrasExternas);
        if (b->primero <= 0 || b->segundo <= 0) continue;
        std::vector<unsigned char> r = lee_registro(barrlosa, b);
        const uint16_t nevab = lee_u16(r.data());
        // This comes first because every later offset depends on nevab: 38 bytes precede
        // nevab_modificado for 9 degrees, and 26 for 6.
        if (nevab != 9 && nevab != 6) barra_mal(b, "nueve == 9 || nueve == 6");
        const size_t tras_gdl = 2 + 4 * (size_t)nevab;
        // Makes the fixed reads below safe to index: at least 144 bytes for 9 degrees and 30 for
        // 6.
        if (r.size() < tras_gdl + 4 + (nevab == 9 ? 4 + 2 + 12 * 8 : 0)) barra_mal(b, "el registro es m\xA0s corto que sus campos");
        if (lee_u16(&r[tras_gdl]) != 0) barra_mal(b, "nevab_modificado == 0");
        const uint16_t tipo = lee_u16(&r[tras_gdl + 2]);
        unsigned char *cuerpo = &r[tras_gdl + 4];
        const size_t tam_cuerpo = r.size() - tras_gdl - 4;
        if (nevab == 9) {
            if (tipo != FR_CODIGO_TIPO(FR_BAHORZINC)) barra_mal(b, "el tipo de una barra de 9 grados no es 0xFE01");
            // The part must be a node of the building before the slabs, which is why it moves by
            // nudosPorPlantaGrupo on each storey.
            if (b->parte <= 0 || (uint32_t)b->parte > grupo->nudosFront) barra_mal(b, "nudo <= (INDGENERAL_S)s_nudosFront");
            // the stored height, read where the body keeps it
            size_t p = 2;
            const uint16_t puntos = lee_u16(cuerpo);
            if (puntos != 0) {
                int32_t v;
                memcpy(&v, cuerpo + 2, 4);
                p += (v == 0x7FFFFFFF ? 4 + 8 * (size_t)puntos : 0) + 8;
            }
            double z = 0;
            if (p + 2 + 3 * 8 > tam_cuerpo) barra_mal(b, "el cuerpo es m\xA0s corto que sus campos");
            // Copied with memcpy because the field may be unaligned in the byte buffer.
            memcpy(&z, cuerpo + p + 2 + 2 * 8, 8);
            // Written as a negated range so that a NaN, which fails both comparisons, is refused
            // too.
            if (!(z > -1000. && z < 1000.))
                lc_rechaza(LC_RECHAZO_FICHERO,
                           "La barra %ld-%ld de BARRLOSA.DAT (grupo %u) guarda la cota %g, fuera de (-1000, 1000)",
                           (long)b->primero, (long)b->segundo, (unsigned)(g + 1), z);
        } else if ((tipo != 0xFFFF && tipo != 0x0000) || b->parte != INT32_MAX) {
            barra_mal(b, "una barra de 6 grados es de tipo 0xFFFF o 0x0000 y sin parte");
        }
        // every storey's nodes, checked before anything is written
        for (uint16_t j = 0; j < grupo->numPlantas; j++)
            for (int k = 0; k < (nevab == 9 ? 3 : 2); k++) {
                // The third node exists only for 9 degrees; in a bar of 6, parte is INT32_MAX and
                // must not be shifted and checked as a node.
                const int64_t d = k == 2 ? (int64_t)b->parte + (int64_t)j * grupo->nudosPorPlantaGrupo
                                         : lc_nudo_en_planta(k == 0 ? b->primero : b->segundo, j, grupo);
                if (d <= 0 || d > numNudosModelo)
                    lc_rechaza(LC_RECHAZO_FICHERO,
                               "La barra %ld-%ld de BARRLOSA.DAT (grupo %u, planta %u) llega al nudo %lld, fuera de "
                               "los %lu nudos del modelo",
                               (long)b->primero, (long)b->segundo, (unsigned)(g + 1), (unsigned)(j + 1), (long long)d,
                               (unsigned long)numNudosModelo);
            }
        for (uint16_t j = 0; j < grupo->numPlantas; j++) {
            // The body keeps the height reached on the storey before, so only the difference is
            // added. Elevations 3, 6 and 9.5 with a stored height of 0.5 add 3, 3 and 3.5, giving
            // 3.5, 6.5 and 10. The storeys must therefore be taken in order.
            const double dz = j == 0 ? grupo->cotaDePlanta[0] : grupo->cotaDePlanta[j] - grupo->cotaDePlanta[j - 1];
            // For a bar of 6 degrees the third value is never used, since k / 3 stops at 1.
            const int64_t nudos[3] = {lc_nudo_en_planta(b->primero, j, grupo), lc_nudo_en_planta(b->segundo, j, grupo),
                                      (int64_t)b->parte + (int64_t)j * grupo->nudosPorPlantaGrupo};
            // The numbers are rebuilt from the nodes on each storey, not added to the previous
            // ones: node 10 gives 28, 29 and 30.
            for (uint16_t k = 0; k < nevab; k++)
                pon_i32(&r[2 + 4 * (size_t)k], (int32_t)(3 * nudos[k / 3] - 2 + k % 3));
            // Only a bar of 9 degrees has its body raised; that of 6 is written unchanged on every
            // storey.
            if (nevab == 9 && !fr_suma_cota_barra_horz(cuerpo, tam_cuerpo, j == 0 ? CIERTO : FALSO, grupo->numPlantas, dz))
                barra_mal(b, "su cuerpo no se puede subir a la planta");
            if (fwrite(r.data(), 1, r.size(), elemento_prv) != r.size())
                lc_rechaza(LC_RECHAZO_FICHERO, "No se puede escribir en ELEMENTO.PRV");
            if (numElementos != NULL) (*numElementos)++;
            if (maxNevab != NULL && nevab > *maxNevab) *maxNevab = nevab;
        }
        // Cleared only after the last storey, because the loop above still reads the ends.
        b->primero = b->segundo = b->parte = 0;
    }
}
