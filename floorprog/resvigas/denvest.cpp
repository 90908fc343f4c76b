// denvest.cpp - stations and sign zones of the force envelopes of one alignment.
#include "denvest.h"

#include <cmath>
#include <cstdio>

#include "aliforj.h"
#include "aliviga.h"
#include "fpe.h"
#include "veassert.h"
#include "velkconf.h"

// Turns the force records of one alignment into numbered stations and sign zones, held in one
// module-wide set. The two builders walk the pieces from start to end, read a record into
// fpeMaximos and fpeMinimos, and pass it to agrega_tramo, which unfolds the piece, stores its axis
// points and steps six zone machines. A machine keeps its open zone in s_abierta until cierra
// moves it to s_est.zonas or descarta frees it. denv_calcula_estaciones ties this together: it
// resets the zones, runs one builder and empties the set again if a record number lies outside its
// file.
#define MODULO_FUENTE "denvest"

namespace {

// Band around zero for moments and for opening a torsion zone. The shear machines compare with
// exact zero instead.
const double EPS = 0.00005;

// The set is rebuilt in place, so what a caller reads through denv_estaciones changes with the
// next build.
denv_estaciones_t s_est;
BOOL s_no_coincide = FALSO;

// Zones open while stations are appended, and the running extremes of the
// two moment families.
denv_zona_t *s_abierta[DENV_FAMILIAS];
// Indexed 0 for M- and 1 for M+, which equal DENV_M_MENOS and DENV_M_MAS; denv_cierra_zonas relies
// on that when it indexes by family.
float s_ext_momento[2];
int32_t s_est_momento[2];

double factor_unidades(void) { return Internacional.sistema_unidades == 2 ? 9.81 : 1.0; }

// Records a force file holds, 0 when it is closed.
int32_t registros(int tipo)
{
    FILE *f = fpe_fichero(tipo);
    // A closed file counts as zero records, so en_fichero then refuses whatever number an
    // alignment names.
    if (f == NULL) return 0;
    const long actual = ftell(f);
    if (fseek(f, 0, SEEK_END) != 0) return 0;
    const long fin = ftell(f);
    // The read position is put back, so counting does not disturb a later read.
    fseek(f, actual, SEEK_SET);
    // A record is two sets of 8-byte values, maxima and minima; with 31 values it takes 496 bytes.
    const long tam = (long)fpe_num_valores(tipo) * 2 * 8;
    // Two bytes precede the records, and the division drops an incomplete last one: 994 bytes give
    // (994 - 2) / 496 = 2.
    return fin > 2 ? (int32_t)((fin - 2) / tam) : 0;
}

// The number is 64-bit so that sums such as first record plus count are compared before they are
// narrowed to int.
BOOL en_fichero(int64_t n, int32_t total) { return n >= 1 && n <= total; }

// Overwrites slot i or appends, so i may be at most the current size. Storage left by a longer
// alignment is reused, which is why num_estaciones and not the vector size tells how many stations
// are valid.
template <typename T> void pon(std::vector<T> &v, size_t i, const T &valor)
{
    if (i < v.size()) v[i] = valor;
    else v.push_back(valor);
}

// Hands the open zone over to the list of closed ones and widens the alignment's extreme. The
// extremes start at 0, so a positive family's never falls below it nor a negative one's rises
// above it.
void cierra(int f, denv_zona_t *z)
{
    const BOOL mayor = f == DENV_M_MENOS || f == DENV_Q_MAS || f == DENV_T_MAS;
    float &g = s_est.extremos[f];
    if (mayor ? z->extremo > g : z->extremo < g) g = (float)z->extremo;
    s_est.zonas[f].push_back(z);
    s_abierta[f] = NULL;
}

// The zone belongs to s_abierta[f] until cierra or descarta takes it, so the slot must be empty
// beforehand.
denv_zona_t *abre(int f, int32_t primera, double x_inicio, double extremo, int32_t estacion)
{
    denv_zona_t *z = new denv_zona_t{primera, 0, x_inicio, 0.0, extremo, estacion};
    s_abierta[f] = z;
    return z;
}

void descarta(int f)
{
    delete s_abierta[f];
    s_abierta[f] = NULL;
}

// The moment machines: M- (positive) and M+ (negative).  v is this
// family's value, otra the other family's; _a at the previous station.
void paso_momento(int f, int i, int32_t s, double x, double h, double v, double v_a, double otra, double otra_a)
{
    const int k = f == DENV_M_MENOS ? 0 : 1;
    const double sg = f == DENV_M_MENOS ? 1.0 : -1.0;   // folds M+ onto M-
    const double p = sg * v;
    // Zero of the straight line from a at the previous station to b at this one. With x = 3, h =
    // 0.5, a = -2 and b = 6 it gives 2.5 + 2 * 0.5 / 8 = 2.625.
    auto cruce = [&](double a, double b) { return x - h - a * h / (b - a); };
    denv_zona_t *z = s_abierta[f];
    if (z == NULL) {
        // A moment of zero opens a zone too. The extreme given to abre is a placeholder, since the
        // running one is copied in on closing.
        if (p > -EPS) {
            // The start is interpolated from the other family's previous value. At i = 0 the
            // previous station is the end of the last piece, at this same abscissa, so there is no
            // step to interpolate over.
            const double xi = p > EPS && i > 0 ? cruce(otra_a, v) : x;
            abre(f, s, xi, 0.0, s);
            s_ext_momento[k] = (float)v, s_est_momento[k] = s;
        }
    } else if (p >= EPS) {
        if (sg * v > sg * s_ext_momento[k]) s_ext_momento[k] = (float)v, s_est_momento[k] = s;
    } else if (s == z->primera + 1) {
        // The value vanished one station after opening, so the zone would hold a single station
        // and is dropped.
        descarta(f);
    } else {
        z->ultima = s - 1;
        // A value within EPS of zero ends the zone at this station; beyond it the end is the
        // crossing from this family's last value to the other family's present one.
        z->x_fin = p < -EPS && i > 0 ? cruce(v_a, otra) : x;
        z->extremo = s_ext_momento[k];
        z->estacion_extremo = s_est_momento[k];
        cierra(f, z);
    }
}

// The shear machines: Q+ (positive) and Q- (negative).
void paso_cortante(int f, int i, int32_t s, double x, double h, double v, double v_a, double otra, double otra_a,
                   BOOL apoyo, BOOL hoja)
{
    const double sg = f == DENV_Q_MAS ? 1.0 : -1.0;
    const double p = sg * v;
    auto cruce = [&](double a, double b) { return x - h - a * h / (b - a); };
    denv_zona_t *z = s_abierta[f];
    if (z != NULL) {
        // A support piece ends a shear zone at its first station, and so does a change of sign at
        // the first station of a bar piece, where no step exists to interpolate over.
        if (apoyo || (i == 0 && p < 0)) {
            z->ultima = s - 1;
            z->x_fin = hoja && s >= 2 ? s_est.abscisa[(size_t)s - 2] : 0.0;
            cierra(f, z);
        } else if (p < 0) {
            // The present station already lies outside, so the zone ends at s - 1. A value of
            // exactly zero keeps the zone open.
            z->ultima = s - 1;
            z->x_fin = cruce(v_a, otra);
            cierra(f, z);
        } else if (p > 0 && p > sg * z->extremo) {
            z->extremo = v, z->estacion_extremo = s;
        }
        // A station that closes a zone cannot open another of the same family; the next station
        // may.
        return;
    }
    // No shear zone opens within a support piece.
    if (!apoyo && p > 0) abre(f, s, i == 0 ? x : cruce(otra_a, v), v, s);
}

// The torsion machines, once a piece after its 15 stations; s15 its last.
void paso_torsion(int f, int32_t s15, double xa, double t, BOOL apoyo, BOOL hoja)
{
    const double sg = f == DENV_T_MAS ? 1.0 : -1.0;
    const double p = sg * t;
    denv_zona_t *z = s_abierta[f];
    if (z != NULL) {
        if (apoyo || p < 0) {
            // For the third piece s15 is 45: its first station is 31, its middle one 38, and the
            // previous piece ends at station 30, whose abscissa has index 45 - 16 = 29.
            z->ultima = s15 - 15;
            z->x_fin = hoja && s15 - 15 >= 1 ? s_est.abscisa[(size_t)s15 - 16] : 0.0;
            // A torsion zone ends at a piece boundary with no interpolation, because a piece
            // carries one torsion value.
            cierra(f, z);
        } else if (p > 0 && p >= sg * z->extremo) {
            // With equal torsions the later piece gives the station of the extreme, its middle
            // one.
            z->extremo = t, z->estacion_extremo = s15 - 7;
        }
        return;
    }
    if (!apoyo && p > EPS) {
        abre(f, s15 - 14, xa, t, s15 - 14 + 7);
        float &g = s_est.extremos[f];
        if (sg * t > sg * g) g = (float)t;
    }
}

// Builder state: the unfolded last point and the offset.
struct desdoble_t {
    // Starts at the alignment's origin with a zero offset; denv_desdobla_punto moves both on with
    // the end of each piece.
    punto_t ultimo, desp;
};

// Appends a piece from inicio to fin, whose record has just been read.
void agrega_tramo(desdoble_t *d, const punto_t *inicio, const punto_t *fin, double coseno, double seno, BOOL apoyo,
                  BOOL hoja = FALSO)
{
    // Must be taken before the unfolding overwrites ultimo with the end of this piece.
    const double xa = d->ultimo.x;
    denv_desdobla_punto(fin, std::atan2(seno, coseno), &d->ultimo, &d->desp);
    denv_estaciones_tramo(coseno, seno, apoyo, inicio, fin);
    denv_agrega_estaciones(xa, d->ultimo.x, apoyo, hoja);
}

void direccion(const punto_t *a, const punto_t *b, double *coseno, double *seno)
{
    // A piece of zero length gets the direction (1, 0) instead of a division by zero.
    const double l = std::hypot(b->x - a->x, b->y - a->y);
    *coseno = l > 0 ? (b->x - a->x) / l : 1.0;
    *seno = l > 0 ? (b->y - a->y) / l : 0.0;
}

// Leaves abscisa and valores in place, because pon overwrites them from the first station on.
void reinicia_tramos(void)
{
    s_est.numInt = 0;
    s_est.num_estaciones = 0;
    s_est.xs.clear(), s_est.ys.clear(), s_est.apoyo.clear(), s_est.ejes.clear();
}

}  // namespace

const denv_estaciones_t *denv_estaciones(void) { return &s_est; }
BOOL denv_no_coincide(void) { return s_no_coincide; }

punto_t denv_desdobla_punto(const punto_t *p, double angulo, punto_t *ultimo, punto_t *desp)
{
    // A first piece from (0, 0) to (0, 5) turns to (5, 0) and leaves the offset (5, -5). The next
    // end (0, 9) then shifts to (5, 4) and turns about (5, 0) to (9, 0), so lengths add up along
    // x.
    const double qx = p->x + desp->x - ultimo->x, qy = p->y + desp->y - ultimo->y;
    const double c = std::cos(angulo), s = std::sin(angulo);
    punto_t n;
    n.x = ultimo->x + c * qx + s * qy;
    n.y = ultimo->y - s * qx + c * qy;
    desp->x = n.x - p->x, desp->y = n.y - p->y;
    *ultimo = n;
    return n;
}

void denv_estaciones_tramo(double coseno, double seno, BOOL apoyo, const punto_t *inicio, const punto_t *fin)
{
    const size_t k = (size_t)s_est.numInt;
    pon(s_est.xs, k, coseno);
    pon(s_est.ys, k, seno);
    pon(s_est.apoyo, k, (int16_t)(apoyo ? 1 : 0));
    // Fifteen stations span 14 steps, so both ends of the piece are stations: 7 m gives steps of
    // 0.5 m. These points stay on the real axis, while the abscissae are unfolded.
    const double dxBarra = (fin->x - inicio->x) / 14.0, dyBarra = (fin->y - inicio->y) / 14.0;
    for (int i = 0; i < DENV_ESTACIONES_TRAMO; i++) {
        punto_t p;
        p.x = inicio->x + i * dxBarra, p.y = inicio->y + i * dyBarra;
        pon(s_est.ejes, k * DENV_ESTACIONES_TRAMO + (size_t)i, p);
    }
    s_est.numInt++;
}

void denv_agrega_estaciones(double xa, double xb, BOOL apoyo, BOOL hoja)
{
    const double K = factor_unidades();
    const double h = (xb - xa) / 14.0;
    // Values at the previous station. The zeros are not used, because at i = 0 the machines do no
    // interpolation.
    double a[DENV_FAMILIAS] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < DENV_ESTACIONES_TRAMO; i++) {
        const int32_t s = ++s_est.num_estaciones;
        const double x = xa + i * h;
        double v[DENV_FAMILIAS];
        // The sign is turned, so the smallest moment of the record feeds the positive family M-.
        v[DENV_M_MENOS] = -fpeMinimos[15 + i] * K;
        v[DENV_M_MAS] = -fpeMaximos[15 + i] * K;
        v[DENV_Q_MENOS] = fpeMinimos[i] * K;
        v[DENV_Q_MAS] = fpeMaximos[i] * K;
        v[DENV_T_MENOS] = fpeMinimos[30] * K;
        v[DENV_T_MAS] = fpeMaximos[30] * K;
        pon(s_est.abscisa, (size_t)s - 1, (float)x);
        for (int f = 0; f < DENV_FAMILIAS; f++) pon(s_est.valores[f], (size_t)s - 1, (float)v[f]);
        // Each machine also receives its partner family, whose values serve the zero crossings; a
        // is updated after the four calls because they need the previous station.
        paso_momento(DENV_M_MENOS, i, s, x, h, v[0], a[0], v[1], a[1]);
        paso_momento(DENV_M_MAS, i, s, x, h, v[1], a[1], v[0], a[0]);
        paso_cortante(DENV_Q_MAS, i, s, x, h, v[3], a[3], v[2], a[2], apoyo, hoja);
        paso_cortante(DENV_Q_MENOS, i, s, x, h, v[2], a[2], v[3], a[3], apoyo, hoja);
        for (int f = 0; f < DENV_FAMILIAS; f++) a[f] = v[f];
    }
    const int32_t s15 = s_est.num_estaciones;
    paso_torsion(DENV_T_MENOS, s15, xa, fpeMinimos[30] * K, apoyo, hoja);
    paso_torsion(DENV_T_MAS, s15, xa, fpeMaximos[30] * K, apoyo, hoja);
}

void denv_cierra_zonas(double x)
{
    const int32_t s = s_est.num_estaciones;
    for (int f = 0; f < DENV_FAMILIAS; f++) {
        denv_zona_t *z = s_abierta[f];
        if (z == NULL) continue;
        if (f == DENV_M_MENOS || f == DENV_M_MAS) {
            // At the end of the alignment a moment zone of one or two stations is dropped. Here
            // station s still belongs to the zone, unlike in paso_momento.
            if (s <= z->primera + 1) {
                descarta(f);
                continue;
            }
            z->extremo = s_ext_momento[f];
            z->estacion_extremo = s_est_momento[f];
        }
        z->ultima = s, z->x_fin = x;
        cierra(f, z);
    }
}

// Frees open and closed zones alike, so pointers taken from an earlier set are dead after this
// call.
void denv_inicia_zonas(void)
{
    for (int f = 0; f < DENV_FAMILIAS; f++) {
        descarta(f);
        for (denv_zona_t *z : s_est.zonas[f]) delete z;
        s_est.zonas[f].clear();
        s_est.extremos[f] = 0.0f;
    }
    s_est.num_estaciones = 0;
}

void denv_libera_estaciones(void)
{
    denv_inicia_zonas();
    // Swapping with an empty vector gives the memory back, which clear alone would not do.
    for (int f = 0; f < DENV_FAMILIAS; f++) std::vector<float>().swap(s_est.valores[f]);
    std::vector<float>().swap(s_est.abscisa);
    reinicia_tramos();
}

float denv_valor(int32_t estacion, int familia)
{
    // Tests num_estaciones because the vectors may still hold values of a longer, earlier
    // alignment.
    if (familia < 0 || familia >= DENV_FAMILIAS || estacion < 1 || estacion > s_est.num_estaciones) return 0.0f;
    return s_est.valores[familia][(size_t)estacion - 1];
}

int32_t denv_estaciones_aliviga(const aliviga_t *alvi_c, BOOL hoja)
{
    aliviga_t *alvi = const_cast<aliviga_t *>(alvi_c);
    reinicia_tramos();
    punto_t *org = NULL, *ext = NULL;
    alvi_origen_extremo(&org, &ext, alvi);
    BOOL apIni = FALSO, apFin = FALSO;
    alvi_extremos_con_datos(&apIni, &apFin, alvi);
    const uint16_t n = alvi_num_vigas(alvi);
    int64_t entre = alvi_nudo_inicial(alvi);

    // Every record the alignment names must be in the files.
    const int32_t nBarras = registros(FPE_BARRAS), nEntre = registros(FPE_ENTRE_BARRAS);
    // Counts the support records to be read: one for either end and one for each inner node that
    // has data.
    int64_t usados = (apIni ? 1 : 0) + (apFin ? 1 : 0);
    for (uint16_t i = 0; i < n; i++) {
        if (i + 1 < n && alvi_nudo_con_datos((uint16_t)(i + 1), alvi)) usados++;
        const uint16_t nb = alvi_num_barras_viga(i, alvi);
        if (nb == 0) continue;
        const int64_t b = alvi_primera_barra(i, alvi);
        // A reversed beam numbers its bars downwards: first bar 20 with 4 bars ends at 17. Both
        // ends within the file mean that those between are too.
        const int64_t ult = alvi_sentido_directo((uint16_t)(i + 1), alvi) ? b + nb - 1 : b - (nb - 1);
        if (!en_fichero(b, nBarras) || !en_fichero(ult, nBarras)) return -1;
    }
    // Support records are read in sequence from entre, so the first and the last are enough to
    // test.
    if (usados > 0 && (!en_fichero(entre, nEntre) || !en_fichero(entre + usados - 1, nEntre))) return -1;

    desdoble_t d = {*org, {0.0, 0.0}};
    punto_t C = *org;
    // Tells whether a support piece precedes the beam about to be walked; it is set for the next
    // beam before the bars of this one are added.
    BOOL S = apIni;
    for (uint16_t i = 0; i < n; i++) {
        const punto_t O = *alvi_org_viga(i, alvi);
        const BOOL directo = alvi_sentido_directo((uint16_t)(i + 1), alvi);
        if (S) {
            // The record must be read before agrega_tramo, which takes the forces from the global
            // arrays.
            fpe_lee_entrebarra((int)entre++);
            double c, s;
            direccion(&C, &O, &c, &s);
            agrega_tramo(&d, &C, &O, c, s, CIERTO, hoja);
        }
        C = O;
        if (i + 1 < n) S = alvi_nudo_con_datos((uint16_t)(i + 1), alvi);
        double seno, coseno;
        alvi_seno_coseno_tramo(&seno, &coseno, i, alvi);
        int b = alvi_primera_barra(i, alvi);
        const uint16_t nb = alvi_num_barras_viga(i, alvi);
        for (uint16_t j = 0; j < nb; j++) {
            const double L = alvi_mms(j, i, alvi) / 1000.0;
            punto_t F;
            F.x = C.x + L * coseno, F.y = C.y + L * seno;
            fpe_lee_barra(b);
            if (directo) b++;
            else {
                // The record of a reversed beam's bar is turned after reading, so that its
                // stations run along the walk.
                fpe_invierte();
                b--;
            }
            agrega_tramo(&d, &C, &F, coseno, seno, FALSO, hoja);
            C = F;
        }
    }
    if (apFin) {
        fpe_lee_entrebarra((int)entre);
        double c, s;
        direccion(&C, ext, &c, &s);
        agrega_tramo(&d, &C, ext, c, s, CIERTO, hoja);
    }
    denv_cierra_zonas(d.ultimo.x);
    return s_est.numInt;
}

int32_t denv_estaciones_ali_forj(const ali_forj_t *ali)
{
    reinicia_tramos();
    const int32_t nBarras = registros(FPE_BARRAS), nEntre = registros(FPE_ENTRE_BARRAS);
    const int64_t primera = ali->indice_primer_nudo;
    const uint16_t n = ali->num_elementos;
    // n elements lie between n + 1 supports, so support records run from primera to primera + n.
    if (!en_fichero(primera, nEntre) || !en_fichero(primera + n, nEntre)) return -1;
    for (uint16_t k = 0; k < n; k++)
        if (!en_fichero(ali->indices_elementos_calculo_globales[k], nBarras)) return -1;

    desdoble_t d = {ali->origen, {0.0, 0.0}};
    punto_t C = ali->origen;
    auto tramo = [&](double L, BOOL apoyo, const punto_t *fin) {
        punto_t F;
        if (fin != NULL) F = *fin;
        else F.x = C.x + L * ali->cose, F.y = C.y + L * ali->seno;
        agrega_tramo(&d, &C, &F, ali->cose, ali->seno, apoyo);
        C = F;
    };
    for (uint16_t k = 0; k < n; k++) {
        fpe_lee_entrebarra((int)(primera + k));
        tramo(ali->longitud_entrebarras_m[k], CIERTO, NULL);
        fpe_lee_barra((int)ali->indices_elementos_calculo_globales[k]);
        if (!ali->sentido_correcto[k]) fpe_invierte();
        tramo(ali->longitud_elementos_m[k], FALSO, NULL);
    }
    fpe_lee_entrebarra((int)(primera + n));
    // The closing support piece ends at the given end point, so the length 0.0 is not used.
    tramo(0.0, CIERTO, &ali->extremo);
    denv_cierra_zonas(d.ultimo.x);
    return s_est.numInt;
}

BOOL denv_calcula_estaciones(const aliviga_t *alvi, const ali_forj_t *ali, BOOL hoja)
{
    ASERTO((alvi == NULL) != (ali == NULL));
    // Done before the early returns, so a refused alignment does not leave the zones of the
    // previous one behind.
    denv_inicia_zonas();
    s_no_coincide = FALSO;
    if (alvi != NULL && !alvi_tiene_datos(alvi)) return FALSO;
    if (alvi == NULL && ali == NULL) return FALSO;
    const int32_t n = alvi != NULL ? denv_estaciones_aliviga(alvi, hoja) : denv_estaciones_ali_forj(ali);
    if (n < 0) {
        s_no_coincide = CIERTO;
        denv_inicia_zonas();
        reinicia_tramos();
        return FALSO;
    }
    return CIERTO;
}
