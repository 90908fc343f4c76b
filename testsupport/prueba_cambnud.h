// prueba_cambnud.h - a reader, for the tests, of the slab program's
// node-change file CAMBNUD.TMP and its bar file BARRLOSA.DAT, written from
// their grammar alone (not from the writers): group by group it reads the
// block of renumbered nodes, keeps the lowest negative number and walks
// BARRLOSA.DAT from where the group before stopped, taking the records
// whose ends are this group's, skipping each bar body and its loads with
// every check the slab program makes on them.  Between groups the lowest
// number moves down by the group's new numbers times its further storeys.
// Answers "" or the first fault found.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

struct cbn_carga_t {
    uint16_t hip = 0;
    int permanencia = -1;   // -1: not in the file
    uint16_t tipo = 0;
    std::vector<double> valores;
};

// One record of BARRLOSA.DAT. From numPuntos down, the fields are filled only for tipo 0xFE01; a
// 0xFFFF or 0x0000 record leaves them at their defaults, so its longitud() is 0.
struct cbn_barra_t {
    uint16_t nevab = 0;
    int32_t primero = 0, segundo = 0, parte = 0;   // node numbers (a DOF number / 3)
    uint32_t inicio = 0, fin = 0;                  // offsets in the file, end exclusive
    uint16_t tipo = 0;                             // 0xFE01, 0xFFFF, 0x0000
    uint16_t numPuntos = 0, enGeneral = 0, usos = 0;
    int32_t posEsfuerzos = 0;
    char seccion = 0;
    double geo[12] = {};                           // xorg yorg zorg dxorg dyorg dzorg xext .. dzext
    double E = 0, nu = 0, b = 0, h = 0, balasto = 0;
    std::vector<cbn_carga_t> cargas;
    // Length in plan between the ends once their offsets are added. Heights are left out because
    // cuerpo_barra refuses a bar whose ends differ in z.
    double longitud() const { return std::hypot(geo[6] + geo[9] - geo[0] - geo[3], geo[7] + geo[10] - geo[1] - geo[4]); }
};

struct cbn_grupo_t {
    std::vector<std::pair<unsigned long, long>> cambios;   // old, new
    // How far the block lowered the lowest node number, not its count of lines: new numbers -1 and
    // -3 after a start of 0 give 3.
    uint32_t numNuevos = 0;
    std::vector<cbn_barra_t> barras;
};

namespace prueba_cambnud_detalle {

// Cursor over the bytes of d, which it only refers to, so the string must outlive it. A read that
// does not fit yields zero, moves to the end and sets corto for good, which lets callers read
// several fields and test corto once.
struct binario_t {
    const std::string &d;
    size_t p = 0;
    bool corto = false;
    template <typename T> T lee()
    {
        T v{};
        // Also true when a skip has already carried p past the end; p is then brought back to the
        // end.
        if (p + sizeof(T) > d.size()) {
            corto = true;
            p = d.size();
            return v;
        }
        std::memcpy(&v, d.data() + p, sizeof(T));   // little-endian, as the test machines are
        p += sizeof(T);
        return v;
    }
};

// Reads the fields in stored order and stops at the first fault. In a truncated record the missing
// fields read as zero, so the answer may name a field, such as the section letter, instead of a
// short file.
inline std::string cuerpo_barra(binario_t &f, cbn_barra_t *b, uint16_t numPlantas)
{
    b->numPuntos = f.lee<uint16_t>();
    // With no force points the three fields of this group are absent from the file, and the storey
    // count is not compared.
    if (b->numPuntos != 0) {
        b->posEsfuerzos = f.lee<int32_t>();
        b->enGeneral = f.lee<uint16_t>();
        b->usos = f.lee<uint16_t>();
        if (b->posEsfuerzos == 0x7FFFFFFF) return "pos_primer_esf != LONG_MAX";
        if (b->enGeneral != 1) return "esfuerzos_en_General == 1";
        if (b->usos != numPlantas) return "num_usos_elemento == num_plantas_grupo";
    }
    b->seccion = f.lee<char>();
    if (b->seccion != 'R' && b->seccion != 'L') return std::string("seccion de barra ") + b->seccion;
    (void)f.lee<uint8_t>();   // ficticia
    for (double &g : b->geo) g = f.lee<double>();
    // Exact comparison, without tolerance: both z must be the same double and both z offsets zero.
    if (b->geo[2] != b->geo[8] || b->geo[5] != 0 || b->geo[11] != 0) return "barra no horizontal";
    if (!(b->geo[2] > -1000 && b->geo[2] < 1000)) return "zorg fuera de (-1000, 1000)";
    b->E = f.lee<double>();
    b->nu = f.lee<double>();
    const double fr = f.lee<double>(), ft = f.lee<double>();
    // As fr is positive, the product being positive requires ft to be positive too. The negated
    // form also refuses NaN.
    if (!(fr > 0) || !(fr * ft > 0)) return "barra->factRigidez * barra->factTor > 0.";
    const char def = f.lee<char>();
    if (def != 'S' && def != 'N' && def != 'T') return "def_a_cort";
    (void)f.lee<double>();
    (void)f.lee<double>();
    const char aplicar = f.lee<char>();
    if (aplicar != 'S' && aplicar != 'N') return "aplicar_empotramientos_a_matriz_rigidez";
    b->b = f.lee<double>();
    b->h = f.lee<double>();
    b->balasto = f.lee<double>();
    const double izq = f.lee<double>(), der = f.lee<double>();
    if (b->balasto < 0) return "modulo_balasto >= 0.";
    // The two widths matter only for a bar on an elastic bed; with balasto 0 they may both be 0.
    if (b->balasto > 0 && !(izq + der > 0)) return "ancho_der_viga_flotante + ancho_izq_viga_flotante > 0.";
    return "";
}

// Reads the load count and the loads. With anadin each load has a permanence byte and may carry no
// seismic hypotheses. A 0x101 load without them takes 24 bytes (2 + 2 + 8 + 8 + 2 + 2), or 25 with
// the byte.
inline std::string cargas_barra(binario_t &f, cbn_barra_t *b, uint16_t numHip, bool anadin)
{
    const uint16_t n = f.lee<uint16_t>();
    for (uint16_t i = 0; i < n && !f.corto; i++) {
        cbn_carga_t c;
        c.hip = f.lee<uint16_t>();
        if (c.hip >= numHip) return "hip < numhip";
        if (anadin) c.permanencia = f.lee<uint8_t>();
        c.tipo = f.lee<uint16_t>();
        int valores = 0;
        switch (c.tipo) {
        case 0x101: valores = 1; break;
        case 0x102:
        case 0x103:
        case 0x104:
        case 0x106:
        case 0x107: valores = 3; break;
        case 0x105: valores = 2; break;
        default: return "Tipo de carga desconocida";
        }
        for (int k = 0; k < valores; k++) c.valores.push_back(f.lee<double>());
        const double redistribucion = f.lee<double>();
        if (!(redistribucion >= 0 && redistribucion <= 1)) return "coefRedistribucion";
        for (int dir = 0; dir < 2; dir++) {
            const uint16_t h1 = f.lee<uint16_t>();
            // 0xFFFF means no hypothesis in this direction, and nothing more is stored for it.
            // Otherwise h2 follows, then two eccentricities if h2 is present, then the
            // coefficient: 12 bytes in all with h2 absent, 28 with it.
            if (h1 == 0xFFFF) continue;
            if (anadin) return "!anadin";
            const uint16_t h2 = f.lee<uint16_t>();
            if (h2 != 0xFFFF) {
                if (h2 != h1 + 1) return "hipSismo2 == hipSismo1 + 1";
                const double e1 = f.lee<double>(), e2 = f.lee<double>();
                // The eccentricities must lie on opposite sides; a zero in either is refused.
                if (!(e1 * e2 < 0)) return "excentSismo1 * excentSismo2 < 0.";
            }
            if (!(f.lee<double>() > 0)) return "coefSismo > 0.";
        }
        b->cargas.push_back(c);
    }
    return "";
}

}   // namespace prueba_cambnud_detalle

// numPlantas: the storeys of each group (in group order); numHip the
// static hypotheses; conModos whether the job has modes (the loads then
// carry their permanence byte).
inline std::string prueba_lee_cambios_y_barras(const std::string &cambnud, const std::string &barrlosa,
                                               const std::vector<uint16_t> &numPlantas, uint16_t numHip, bool conModos,
                                               std::vector<cbn_grupo_t> *grupos)
{
    using namespace prueba_cambnud_detalle;
    grupos->assign(numPlantas.size(), cbn_grupo_t{});
    std::istringstream t(cambnud);
    binario_t f{barrlosa};
    // Lowest node number given out so far, counting the further storeys of the groups already
    // read; 0 before the first.
    long nudoMasNegativo = 0;
    size_t posBarras = 0;
    for (size_t g = 0; g < numPlantas.size(); g++) {
        cbn_grupo_t &gr = (*grupos)[g];
        std::string linea;
        if (!std::getline(t, linea)) return "CAMBNUD.TMP acaba antes del grupo " + std::to_string(g);
        int n = 0;
        if (std::sscanf(linea.c_str(), "%d", &n) != 1 || n < 0) return "cuenta ilegible '" + linea + "'";
        const long nudoMenosNegativo = nudoMasNegativo;
        for (int i = 0; i < n; i++) {
            if (!std::getline(t, linea)) return "CAMBNUD.TMP acaba en el grupo " + std::to_string(g);
            unsigned long viejo;
            long nuevo;
            if (std::sscanf(linea.c_str(), "%lu %ld", &viejo, &nuevo) != 2) return "cambio ilegible '" + linea + "'";
            // A negative number must lie below all those of earlier groups; zero or positive ones
            // pass and do not move the lowest number.
            if (nuevo < 0 && !(nuevo < nudoMenosNegativo)) return "s_NudosCambiar[trozo][pos].nuevo < nudoMenosNegativo";
            if (nuevo < nudoMasNegativo) nudoMasNegativo = nuevo;
            gr.cambios.push_back({viejo, nuevo});
        }
        gr.numNuevos = (uint32_t)(nudoMenosNegativo - nudoMasNegativo);
        // A group without new nodes owns no records, so the bar file is not touched and posBarras
        // stays for the next group.
        if (gr.numNuevos > 0) {
            f.p = posBarras;
            for (;;) {
                const size_t pos = f.p;
                if (pos >= barrlosa.size()) break;
                cbn_barra_t b;
                b.inicio = (uint32_t)pos;
                b.nevab = f.lee<uint16_t>();
                // Besides checking the format, this keeps the loop below within the nine places of
                // gdl.
                if (b.nevab != 9 && b.nevab != 6) return "nueve == 9 || nueve == 6";
                int32_t gdl[9];
                for (uint16_t k = 0; k < b.nevab; k++) gdl[k] = f.lee<int32_t>();
                // The third DOF of a node is three times its number: node -4 has -14, -13 and -12,
                // and -12 / 3 gives back -4.
                if (gdl[2] % 3 != 0) return "primero % 3 == 0";
                if (gdl[5] % 3 != 0) return "segundo % 3 == 0";
                if (b.nevab == 9 && gdl[8] % 3 != 0) return "parte % 3 == 0";
                b.primero = gdl[2] / 3, b.segundo = gdl[5] / 3, b.parte = b.nevab == 9 ? gdl[8] / 3 : 2147483647;
                if (f.lee<uint16_t>() != 0) return "nevab_modificado == 0";
                if (f.corto) return "BARRLOSA.DAT corto";
                if (b.primero > 0 && !(b.segundo < 0)) return "segundo < 0";
                // A first end below this group's lowest number belongs to a later group. The
                // cursor goes back to the record's start so that the next group with new nodes
                // reads it whole.
                if (b.primero < nudoMasNegativo) {
                    if (!(b.segundo < nudoMasNegativo || b.segundo > 0)) return "segundo < *nudoMasNegativo || segundo > 0";
                    f.p = pos;
                    break;
                }
                // Same stop when only the second end is of a later group; the first must then be a
                // positive node, since a bar may not join new nodes of two groups.
                if (b.segundo < nudoMasNegativo) {
                    if (!(b.primero > 0)) return "primero > 0";
                    f.p = pos;
                    break;
                }
                b.tipo = f.lee<uint16_t>();
                std::string e;
                if (b.tipo == 0xFE01) {
                    e = cuerpo_barra(f, &b, numPlantas[g]);
                    if (e.empty()) e = cargas_barra(f, &b, numHip, conModos);
                } else if (b.tipo == 0xFFFF || b.tipo == 0x0000) {
                    if (b.nevab != 6) return "nueve == 6";
                    // Skips the 21 doubles of the matrix. Skips do not set corto, which is why the
                    // size is compared again after the record.
                    if (b.tipo == 0xFFFF) f.p += 168;
                    // One marker a hypothesis, each 0xFFFF followed by 6 doubles (48 bytes), and
                    // with modes a last marker for the masses, followed by 21 (168 bytes).
                    for (uint16_t h = 0; h < numHip + (conModos ? 1 : 0) && e.empty(); h++) {
                        const uint16_t marca = f.lee<uint16_t>();
                        if (marca == 0xFFFF) f.p += h < numHip ? 48 : 168;
                        else if (marca != 0) e = "tipo == 0x0000";
                    }
                } else
                    e = "tipo == 0x0000";
                if (!e.empty()) return e;
                if (f.corto || f.p > barrlosa.size()) return "BARRLOSA.DAT corto";
                b.fin = (uint32_t)f.p;
                gr.barras.push_back(b);
            }
            posBarras = f.p;
        }
        // With new nodes -1 to -3 and 3 storeys, the lowest goes from -3 to -3 - 3 * 2 = -9, so
        // the next group's new numbers start below -9. A single storey changes nothing.
        nudoMasNegativo -= (long)gr.numNuevos * (long)(numPlantas[g] - 1);
    }
    std::string resto;
    // Blank lines at the end are accepted, also the lone carriage return that getline leaves from
    // a CRLF ending.
    while (std::getline(t, resto))
        if (!resto.empty() && resto != "\r") return "CAMBNUD.TMP tiene de mas: '" + resto + "'";
    // Records left over would have ends below the lowest number of the last group that read bars,
    // or follow groups without new nodes.
    if (posBarras != barrlosa.size()) return "BARRLOSA.DAT tiene registros que ningun grupo lee";
    return "";
}
