// noltra.cpp - the model checked and indexed (see noltra.h).
#define MODULO_FUENTE "noltra (NOLTRA)"
#include "noltra.h"

#include <cfloat>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "acciones.h"
#include "buffers.h"
#include "elemento.h"
#include "frelems.h"
#include "frestric.h"
#include "frlocel.h"
#include "frtipos.h"
#include "velkdir.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkstr.h"

namespace {

// Also the chunk size that copia reads and writes; 1 << 20 is 1,048,576 bytes.
const int32_t VENTANA = 1 << 20;          // bytes of a file held at once
// It must exceed FR_TAM_REGISTRO_MAX: lee_registro measures a record only after decoding it, so an
// overlong one still has to lie in the window to be refused by its length.
const int32_t VENTANA_MINIMA = 1 << 18;   // held past a record's start before it is decoded

// These three adapters give the datsismo functions the void-pointer signatures that fr_lee_front,
// fr_libera_front and fr_graba_param_en take, so the record's type is known only here.
void *lee_sismo(const uint16_t *version, FILE *f) { return datsismo_lee(version, f); }
void destruye_sismo(void **sismo) { datsismo_libera((datsismo_t **)sismo); }
void graba_sismo(const void *sismo, FILE *f) { datsismo_graba((const datsismo_t *)sismo, f); }

// The size is found by seeking to the end; the caller's read position is put back afterwards, so
// it can be asked of a file in use.
int64_t tam_de(FILE *f)
{
    const off_t actual = ftello(f);
    fseeko(f, 0, SEEK_END);
    const off_t tam = ftello(f);
    fseeko(f, actual, SEEK_SET);
    return tam;
}

// Returns -1 for a file that cannot be opened, which callers keep apart from 0, an empty file.
int64_t tam_fichero(const char *ruta)
{
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) return -1;
    const int64_t t = tam_de(f);
    lc_fclose(f);
    return t;
}

// One element file walked record by record through the element reader.
struct Recorrido {
    const char *nombre;     // for the messages
    FILE *f = NULL;
    int64_t tam = 0;
    // The window covers file bytes from inicio up to inicio + buf.bytes_leidos; posicion moves on
    // without the window moving until carga finds too little left.
    int64_t inicio = 0;     // file position of the window's first byte
    int64_t posicion = 0;   // file position of the next record
    fr_buffer_t buf{};

    // The window starts with no bytes held, so the first carga on a file that is not empty reads
    // from the disk.
    Recorrido(const char *ruta, const char *nom) : nombre(nom)
    {
        f = lc_fopen(ruta, "rb", MODULO_FUENTE, __LINE__);
        tam = tam_de(f);
        fr_buffer_inicia(&buf);
        fr_buffer_crea(&buf, VENTANA, 'L');
    }
    // The buffer and the file are released here, which is what lets the walking functions return
    // early on a refusal.
    ~Recorrido()
    {
        fr_buffer_libera(&buf);
        lc_fclose(f);
    }
    BOOL quedan() const { return posicion < tam; }
    // Holds at least VENTANA_MINIMA bytes from the next record on (or the
    // rest of the file) and points the reader at its first byte.
    void carga()
    {
        const int64_t fin = inicio + buf.bytes_leidos;
        // With a full window from byte 0 of a long file, a record at 786,432 needs bytes up to
        // 1,048,576 and no read is made; one at 786,433 needs one byte more, so the window is
        // reloaded from there. Near the end of the file the need is cut to tam.
        const int64_t necesario = posicion + VENTANA_MINIMA < tam ? posicion + VENTANA_MINIMA : tam;
        if (posicion < inicio || fin < necesario) {
            int64_t n = tam - posicion;
            if (n > buf.tam_buf_lect) n = buf.tam_buf_lect;
            fseeko(f, posicion, SEEK_SET);
            const size_t leidos = fread(buf.buf_lect, 1, (size_t)n, f);
            inicio = posicion;
            // The count is what fread delivered and not what was asked for, so the reader is never
            // told of bytes that were not read.
            buf.bytes_leidos = (int32_t)leidos;
        }
        // The reader works with offsets inside the window, so the file position is turned into one
        // on each call, reloaded or not.
        buf.posicion_lect = (int32_t)(posicion - inicio);
    }
};

struct UsoLeido {
    elemento_uso_t uso;
    uint32_t registro;   // its place in ELEMENTO.PRV
};

// The state shared by all the steps of one nol_convierte call: the reading steps fill the lists
// and boxes, graba writes them out, and fallos decides whether the next step runs.
struct Conversion {
    std::string *errores;
    front_t front{};
    std::vector<front_t> sst;
    // One list per substructure, in the order of sst; ielem restarts at 0 in each, while the file
    // position runs on through the whole of ELEMENTO.SST.
    std::vector<std::vector<elemento_pos_t>> posSST;
    std::vector<front_lim_t> limSST;
    // Typed records of the general structure only; its size at the moment a use is read is that
    // use's slot.
    std::vector<elemento_pos_t> pos;
    std::vector<UsoLeido> usos;
    std::vector<std::vector<uint8_t>> vistos;   // uses met, per substructure
    // The box starts inverted, so the first point sets both ends; xmin > xmax therefore means that
    // no point was added, which amplia and graba test.
    front_lim_t lim{DBL_MAX, DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, -DBL_MAX};
    uint32_t registrosSST = 0;
    int fallos = 0;

    void error(const std::string &linea)
    {
        // Counted even when the caller passes no string for the lines, since the result depends on
        // fallos and not on the text.
        fallos++;
        if (errores != NULL) *errores += linea + "\n";
    }
};

// Every number of both lists within 1..numVar.
void comprueba_locel(Conversion *c, const vars_locel_t *v, uint32_t numVar, const std::string &que)
{
    auto uno = [&](int32_t n) {
        // The number is widened to 64 bits before its sign is changed, because the lowest int32_t
        // has no positive counterpart. With numVar 120, both 120 and -120 pass, while 0 and 121
        // are refused.
        const int64_t a = n < 0 ? -(int64_t)n : n;
        if (a < 1 || a > numVar) {
            c->error(cad_formato_texto("%s: la variable %ld esta fuera de 1..%lu", que.c_str(), (long)n, (unsigned long)numVar));
            return FALSO;
        }
        return CIERTO;
    };
    // The first bad number ends the check, so a damaged record gives one line and not one for each
    // of its variables.
    for (uint16_t i = 0; i < v->nevab; i++)
        if (!uno(v->locel[i])) return;
    for (uint16_t i = 0; i < v->nevab_modificado; i++)
        if (!uno(v->locel_modificado[i])) return;
}

// Decodes the next record of r; the location vector is the caller's (NULL
// when the record was refused).  *longitud gets its length.
vars_locel_t *lee_registro(Conversion *c, Recorrido *r, fr_opciones_lectura_t *op, datos_elem_t *d,
                           int64_t ielem, const std::string &que, int32_t *longitud)
{
    r->carga();
    // The element number is set just for the decoding and put back to -1 after it, so that it does
    // not linger once the record is done.
    fr_pon_elemento_actual(ielem);
    // The length is taken from how far the reader advanced in the window, and it is also the step
    // to the next record: the next start is right only if this record was decoded to its exact
    // end.
    const int32_t antes = r->buf.posicion_lect;
    vars_locel_t *v = fr_lee_elemento(&r->buf, op, d);
    fr_pon_elemento_actual(-1);
    *longitud = r->buf.posicion_lect - antes;
    r->posicion += *longitud;
    if (*longitud > FR_TAM_REGISTRO_MAX) {
        c->error(cad_formato_texto("%s: ocupa %ld bytes, mas que los %d del registro", que.c_str(), (long)*longitud,
                         FR_TAM_REGISTRO_MAX));
        // Freed here because the callers return at once on NULL; when a vector is returned, they
        // free it together with d.
        fr_libera_datos_elem(v, d);
        return NULL;
    }
    return v;
}

BOOL lee_parametros_sst(Conversion *c)
{
    const uint16_t n = c->front.NumSubEstructuras;
    if (n == 0) return CIERTO;
    const int64_t tam = tam_fichero(FR_FICH_PARAMETR_SST);
    // The record size depends on whether the environment variable exists, whatever its value.
    const int64_t registro = getenv("SINVARLIGADAS") != NULL ? FR_TAM_REGISTRO_SST_SIN_LIGADAS : FR_TAM_REGISTRO_SST;
    if (tam < 0) {
        c->error("PARAMETR.SST: no existe y el modelo tiene subestructuras");
        return FALSO;
    }
    // Only a shortfall is refused: the file may be longer than n records, unlike the element
    // files, where bytes left over are an error.
    if (tam < registro * n) {
        c->error(cad_formato_texto("PARAMETR.SST: %lld bytes no contienen los %u registros de las subestructuras",
                         (long long)tam, (unsigned)n));
        return FALSO;
    }
    fr_abre_param_sst(CIERTO);
    c->sst.resize(n);
    for (uint16_t s = 0; s < n; s++) fr_lee_front_sst(s, &c->sst[s]);
    fr_cierra_param_sst();
    c->posSST.resize(n);
    c->limSST.assign(n, front_lim_t{DBL_MAX, DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, -DBL_MAX});
    c->vistos.resize(n);
    // This loop does not stop at the first fault, so every substructure's mismatches are listed
    // before the step returns FALSO.
    for (uint16_t s = 0; s < n; s++) {
        const front_t &f = c->sst[s];
        if (f.NumHip != c->front.NumHip)
            c->error(cad_formato_texto("PARAMETR.SST: la subestructura %u tiene %u hipotesis y la estructura %u", s + 1u,
                             (unsigned)f.NumHip, (unsigned)c->front.NumHip));
        if (f.numUsos == 0) c->error(cad_formato_texto("PARAMETR.SST: la subestructura %u no tiene usos", s + 1u));
        // One mark per use, indexed by the use number from 0; comprueba_uso checks that number
        // against numUsos before it touches the mark.
        c->vistos[s].assign(f.numUsos, 0);
    }
    return c->fallos == 0;
}

void lee_elementos_sst(Conversion *c)
{
    if (c->sst.empty()) return;
    if (tam_fichero(ELEM_FICH_SST) < 0) {
        c->error("ELEMENTO.SST: no existe y el modelo tiene subestructuras");
        return;
    }
    // A single walk serves all the substructures, as their records follow one another without
    // separators; NumElem alone tells where one ends and the next begins.
    Recorrido r(ELEM_FICH_SST, "ELEMENTO.SST");
    for (size_t s = 0; s < c->sst.size() && c->fallos == 0; s++) {
        const front_t &f = c->sst[s];
        fr_opciones_lectura_t op{};
        op.version = c->front.version;
        op.numVarFront = UINT32_MAX;   // the numbers are checked here, naming the element
        op.numhip = f.NumHip;
        op.masas = c->front.NumVarDinam > 0;
        op.rotacion_coplanar = CIERTO;
        // Each substructure gathers its own box, in its own coordinates; graba later moves it by
        // the offset of each use.
        op.front_lim = &c->limSST[s];
        for (uint32_t i = 0; i < f.NumElem && c->fallos == 0; i++) {
            const std::string que = cad_formato_texto("ELEMENTO.SST: elemento %lu de la subestructura %zu", (unsigned long)i, s + 1);
            if (!r.quedan()) {
                c->error(que + ": el fichero se acaba antes");
                return;
            }
            // Kept before lee_registro, which moves posicion on to the following record.
            const int64_t en = r.posicion;
            datos_elem_t d{};
            fr_inicia_datos_elem(&d);
            int32_t longitud = 0;
            vars_locel_t *v = lee_registro(c, &r, &op, &d, i, que, &longitud);
            // The refusal is already noted and the data freed by lee_registro, so nothing is left
            // to release.
            if (v == NULL) return;
            comprueba_locel(c, v, f.NumVar, que);
            if (d.tipo == FR_USO_SST || d.tipo == FR_USO_SST_MOVIDO)
                c->error(que + ": una subestructura no puede usar otra");
            else if (fr_es_codigo_tipo(d.tipo)) {
                // Checked record by record here, whereas lee_elementos refuses ELEMENTO.PRV by its
                // whole size before reading any record.
                if (en > UINT32_MAX) c->error(que + ": su posicion no cabe en POS.V3D (32 bits)");
                c->posSST[s].push_back(elemento_pos_t{i, (uint32_t)en, (uint32_t)longitud});
            }
            fr_libera_datos_elem(v, &d);
            c->registrosSST++;
        }
    }
    // Bytes left over mean that the NumElem counts and the file disagree, even though every record
    // was decoded.
    if (c->fallos == 0 && r.quedan())
        c->error(cad_formato_texto("ELEMENTO.SST: quedan %lld bytes tras los registros de las subestructuras",
                         (long long)(r.tam - r.posicion)));
}

void comprueba_uso(Conversion *c, const vars_locel_t *v, const fr_uso_sst_t *u, const std::string &que)
{
    // Substructures are numbered from 1 and uses from 0. Both range checks return at once because
    // the numbers index sst and vistos just below; the later mismatches are independent, so each
    // one is reported.
    if (u->sst < 1 || u->sst > c->sst.size()) {
        c->error(cad_formato_texto("%s: usa la subestructura %u y hay %zu", que.c_str(), (unsigned)u->sst, c->sst.size()));
        return;
    }
    const front_t &f = c->sst[u->sst - 1];
    if (u->uso >= f.numUsos) {
        c->error(cad_formato_texto("%s: uso %u de la subestructura %u, que tiene %u", que.c_str(), (unsigned)u->uso,
                         (unsigned)u->sst, (unsigned)f.numUsos));
        return;
    }
    uint8_t &visto = c->vistos[u->sst - 1][u->uso];
    if (visto) c->error(cad_formato_texto("%s: el uso %u de la subestructura %u ya estaba", que.c_str(), (unsigned)u->uso,
                                (unsigned)u->sst));
    visto = 1;
    if (u->NumVarTotal != f.NumVar)
        c->error(cad_formato_texto("%s: NumVarTotal %lu y la subestructura %u tiene %lu variables", que.c_str(),
                         (unsigned long)u->NumVarTotal, (unsigned)u->sst, (unsigned long)f.NumVar));
    if (v->nevab != f.NumVarExternas)
        c->error(cad_formato_texto("%s: %u variables y la subestructura %u tiene %u externas", que.c_str(), (unsigned)v->nevab,
                         (unsigned)u->sst, (unsigned)f.NumVarExternas));
    // Without offsets, several uses of one substructure would all stand in the same place; a
    // single use may go without one.
    if (f.numUsos > 1 && !u->desplazado)
        c->error(cad_formato_texto("%s: la subestructura %u tiene %u usos y este no lleva desplazamiento", que.c_str(),
                         (unsigned)u->sst, (unsigned)f.numUsos));
}

void lee_elementos(Conversion *c)
{
    Recorrido r(NOL_FICH_ELEMENTO_PRV, "ELEMENTO.PRV");
    fr_opciones_lectura_t op{};
    op.version = c->front.version;
    op.numVarFront = UINT32_MAX;   // the numbers are checked here, naming the element
    op.numhip = c->front.NumHip;
    op.masas = c->front.NumVarDinam > 0;
    op.rotacion_coplanar = CIERTO;
    op.front_lim = &c->lim;
    // The loop below runs only while fallos is 0, so after this refusal no record is decoded.
    if (r.tam > UINT32_MAX) c->error("ELEMENTO.PRV: pasa de 4 GiB, que POS.V3D no puede situar");
    for (uint32_t i = 0; i < c->front.NumElem && c->fallos == 0; i++) {
        const std::string que = cad_formato_texto("ELEMENTO.PRV: elemento %lu", (unsigned long)i);
        if (!r.quedan()) {
            c->error(cad_formato_texto("ELEMENTO.PRV: el fichero se acaba en el elemento %lu de %lu", (unsigned long)i,
                             (unsigned long)c->front.NumElem));
            return;
        }
        const int64_t en = r.posicion;
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        int32_t longitud = 0;
        vars_locel_t *v = lee_registro(c, &r, &op, &d, i, que, &longitud);
        if (v == NULL) return;
        comprueba_locel(c, v, c->front.NumVar, que);
        if (d.tipo == FR_USO_SST || d.tipo == FR_USO_SST_MOVIDO) {
            comprueba_uso(c, v, &d.usoSST, que);
            UsoLeido u{};
            u.uso.sst = d.usoSST.sst;
            u.uso.uso = d.usoSST.uso;
            u.uso.movido = d.usoSST.desplazado ? CIERTO : FALSO;
            u.uso.x = d.usoSST.x;
            u.uso.y = d.usoSST.y;
            u.uso.z = d.usoSST.z;
            // For records in the order typed, typed, use, typed, use, the slots are 2 and 3: a use
            // takes no place of its own in pos.
            u.uso.ranura = (uint32_t)c->pos.size();
            u.registro = i;
            c->usos.push_back(u);
        } else if (fr_es_codigo_tipo(d.tipo)) {
            c->pos.push_back(elemento_pos_t{i, (uint32_t)en, (uint32_t)longitud});
        }
        fr_libera_datos_elem(v, &d);
    }
    if (c->fallos == 0 && r.quedan())
        c->error(cad_formato_texto("ELEMENTO.PRV: quedan %lld bytes tras sus %lu registros", (long long)(r.tam - r.posicion),
                         (unsigned long)c->front.NumElem));
    // Repeated uses were refused as they were read; this finds the ones that never came. The break
    // and the outer condition on fallos together stop the search at the first missing use.
    for (size_t s = 0; c->fallos == 0 && s < c->vistos.size(); s++)
        for (size_t u = 0; u < c->vistos[s].size(); u++)
            if (!c->vistos[s][u]) {
                c->error(cad_formato_texto("ELEMENTO.PRV: falta el uso %zu de la subestructura %zu", u, s + 1));
                break;
            }
}

void comprueba_fijos(Conversion *c)
{
    const uint32_t n = c->front.NumGdlFijos;
    const int64_t tf = tam_fichero(NOL_FICH_NODFIJOS_PRV), tc = tam_fichero(NOL_FICH_COACC_PRV);
    // Absent files are accepted when there are no fixed degrees; if they do exist then, they must
    // be empty.
    if (tf < 0 && n > 0) c->error("NODFIJOS.PRV: no existe");
    if (tc < 0 && n > 0) c->error("COACC.PRV: no existe");
    if (tf >= 0 && tf != 4 * (int64_t)n)
        c->error(cad_formato_texto("NODFIJOS.PRV: %lld bytes, y %u grados fijos ocupan %lld", (long long)tf, (unsigned)n,
                         4 * (long long)n));
    // Multiplied in 64 bits so that a large model does not overflow. For 12 fixed degrees and 5
    // load cases, NODFIJOS.PRV must hold 48 bytes and COACC.PRV 60 values, which is 480 bytes.
    const int64_t valores = (int64_t)n * c->front.NumHip;
    if (tc >= 0 && tc != 8 * valores)
        c->error(cad_formato_texto("COACC.PRV: %lld valores, y %u grados fijos por %u hipotesis son %lld", (long long)(tc / 8),
                         (unsigned)n, (unsigned)c->front.NumHip, (long long)valores));
    if (c->fallos > 0 || n == 0) return;
    FILE *f = lc_fopen(NOL_FICH_NODFIJOS_PRV, "rb", MODULO_FUENTE, __LINE__);
    std::vector<unsigned char> b(4 * (size_t)n);
    const size_t leidos = fread(b.data(), 1, b.size(), f);
    lc_fclose(f);
    for (uint32_t i = 0; i < n && i * 4 + 4 <= leidos; i++) {
        // Built byte by byte, lowest first, so the result does not depend on the machine's byte
        // order: 2C 01 00 00 gives 300.
        const int32_t g = (int32_t)((uint32_t)b[4 * i] | (uint32_t)b[4 * i + 1] << 8 | (uint32_t)b[4 * i + 2] << 16 |
                                    (uint32_t)b[4 * i + 3] << 24);
        if (g < 1 || (uint32_t)g > c->front.NumVar) {
            c->error(cad_formato_texto("NODFIJOS.PRV: el grado fijo %lu es %ld, fuera de 1..%lu", (unsigned long)i, (long)g,
                             (unsigned long)c->front.NumVar));
            return;
        }
    }
}

void amplia(front_lim_t *a, const front_lim_t &b, double dx, double dy, double dz)
{
    // Without this return, the DBL_MAX ends of an inverted box would be added as points and spoil
    // the limits of the model.
    if (b.xmin > b.xmax) return;   // an empty box
    // Moving the two opposite corners is enough, because a use is only displaced and its box keeps
    // its orientation.
    fr_amplia_limites(b.xmin + dx, b.ymin + dy, b.zmin + dz, a);
    fr_amplia_limites(b.xmax + dx, b.ymax + dy, b.zmax + dz, a);
}

BOOL copia(const char *origen, const char *destino)
{
    FILE *e = lc_fopen(origen, "rb", MODULO_FUENTE, __LINE__);
    FILE *s = lc_fopen(destino, "wb", MODULO_FUENTE, __LINE__);
    std::vector<char> b(VENTANA);
    size_t n;
    BOOL bien = CIERTO;
    while ((n = fread(b.data(), 1, b.size(), e)) > 0)
        if (fwrite(b.data(), 1, n, s) != n) bien = FALSO;
    if (ferror(e)) bien = FALSO;
    // Flushed before closing so that a failure to write the last buffered bytes shows up in the
    // result.
    if (fflush(s) != 0) bien = FALSO;
    lc_fclose(e);
    lc_fclose(s);
    return bien;
}

void graba(Conversion *c, const nol_salidas_t *sal)
{
    // The copy goes first: if it fails, none of the index files is written.
    if (!copia(NOL_FICH_ELEMENTO_PRV, sal->dat)) {
        c->error("ELEMENTO.DAT: no se pudo escribir entero");
        return;
    }
    std::vector<elemento_pos_t> pos;
    std::vector<uint32_t> numSST;
    // Substructure records come before the general ones, and numSST keeps each list's length so
    // the joined index can be split again. Lists of 4 and 3 followed by 10 general records give 17
    // entries, with counts 4, 3 and 10.
    for (const auto &p : c->posSST) {
        pos.insert(pos.end(), p.begin(), p.end());
        numSST.push_back((uint32_t)p.size());
    }
    pos.insert(pos.end(), c->pos.begin(), c->pos.end());
    elemento_graba_pos_en(sal->pos, (uint32_t)pos.size(), pos.data());
    elemento_graba_nelem_en(sal->nelem, (uint16_t)numSST.size(), numSST.data(), (uint32_t)c->pos.size(),
                            (uint32_t)c->usos.size());
    std::vector<elemento_uso_t> usos;
    for (const UsoLeido &u : c->usos) {
        usos.push_back(u.uso);
        // The subtraction needs no check here, as graba runs only when comprueba_uso has accepted
        // every use. For a use that is not moved the stored x, y and z are ignored and the box is
        // added where it is.
        amplia(&c->lim, c->limSST[u.uso.sst - 1], u.uso.movido ? u.uso.x : 0, u.uso.movido ? u.uso.y : 0,
               u.uso.movido ? u.uso.z : 0);
    }
    elemento_graba_usos_en(sal->usos, (uint32_t)usos.size(), usos.data());
    // A model without a single point is written with six zeros in place of the inverted DBL_MAX
    // ends.
    double l[6] = {0, 0, 0, 0, 0, 0};
    if (c->lim.xmin <= c->lim.xmax) {
        l[0] = c->lim.xmin, l[1] = c->lim.ymin, l[2] = c->lim.zmin;
        l[3] = c->lim.xmax, l[4] = c->lim.ymax, l[5] = c->lim.zmax;
    }
    // Written after the loop over the uses, since that loop is what adds the substructures to the
    // general box.
    elemento_graba_limites_en(sal->lim, l);
    fr_graba_param_en(&c->front, sal->frt, graba_sismo);
}

}   // namespace

BOOL nol_convierte(const nol_salidas_t *salidas, std::string *errores, nol_resumen_t *resumen)
{
    // Cleared before any return, so the caller reads zeros if the conversion stops early.
    if (resumen != NULL) memset(resumen, 0, sizeof *resumen);
    if (salidas == NULL) return FALSO;
    Conversion c;
    c.errores = errores;
    for (const char *f : {FR_FICH_PARAMETR_PRV, NOL_FICH_ELEMENTO_PRV})
        if (!vdir_existe_fichero(f)) c.error(cad_formato_texto("%s: no existe", strrchr(f, '/') + 1));
    // Leaving here skips the releases at the end, which is right because no front record has been
    // read yet.
    if (c.fallos > 0) return FALSO;
    fr_lee_front(&c.front, CIERTO, lee_sismo);
    // The order matters: the substructure records give the counts that the uses are checked
    // against, and graba comes last so that a model refused by the checks writes no output.
    if (lee_parametros_sst(&c)) {
        lee_elementos_sst(&c);
        if (c.fallos == 0) lee_elementos(&c);
        if (c.fallos == 0) comprueba_fijos(&c);
        if (c.fallos == 0) graba(&c, salidas);
    }
    // Filled on failure too; the counts gathered while reading then tell how far the conversion
    // got.
    if (resumen != NULL) {
        resumen->registros = c.front.NumElem;
        resumen->indexados = (uint32_t)c.pos.size();
        resumen->registrosSST = c.registrosSST;
        resumen->usos = (uint32_t)c.usos.size();
        resumen->numSST = c.front.NumSubEstructuras;
    }
    // The substructures' records were read without a seismic reader, so they are released without
    // a destroyer; only the general record was read with lee_sismo and needs destruye_sismo.
    for (front_t &f : c.sst) fr_libera_front(&f, NULL);
    fr_libera_front(&c.front, destruye_sismo);
    return c.fallos == 0;
}
