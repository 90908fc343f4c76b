// plat_entrada.cpp - the keyboard layout, the input script, key state and cursors.
//
// The script is a queue of entries, each an input event or a pause.  A pause
// gets its due time when it reaches the head of the queue (when it is queued
// into an empty script, or when the entry before it is taken); the events
// behind it are due from then on.  Key state is a table of 256 bytes (bit 7
// down, bit 0 toggled) written by the window system as it delivers events.
// Cursor handles are 1-based indices into a table that lives for the run;
// cursor names are kept in that table, so a handle is never dangling.
#include "plat_entrada.h"
#include "plat_cursores.h"

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "plat_cp.h"
#include "plat_fichero.h"
#include "plat_pantalla.h"
#include "plat_reloj.h"
#include "plat_unidad.h"

// ---- The layout ----

namespace {

// One row of the layout. vk is the lookup key; scan is not unique, since Num Lock and Pause both
// hold 0x45 and neither is marked extended, so a row cannot be found by scan code and flag alone.
// A 0 in normal or mayus means that the table gives no character, which for letters, keypad digits
// and the decimal key does not settle the matter, as plat_tecla_caracter handles those before it
// reads a row.
typedef struct {
    uint16_t vk;
    uint8_t scan;
    bool extendida;
    char normal, mayus;   // characters without and with Shift; 0 none
} tecla_t;

}  // namespace

// A standard PC keyboard with a US layout.  Letters are handled apart
// (Caps Lock), as are the keypad digits (Num Lock) and Control characters.
static const tecla_t s_teclado[] = {
    {PLAT_VK_ESCAPE, 0x01, false, 27, 27}, {'1', 0x02, false, '1', '!'},
    {'2', 0x03, false, '2', '@'}, {'3', 0x04, false, '3', '#'},
    {'4', 0x05, false, '4', '$'}, {'5', 0x06, false, '5', '%'},
    {'6', 0x07, false, '6', '^'}, {'7', 0x08, false, '7', '&'},
    {'8', 0x09, false, '8', '*'}, {'9', 0x0A, false, '9', '('},
    {'0', 0x0B, false, '0', ')'}, {PLAT_VK_OEM_MINUS, 0x0C, false, '-', '_'},
    {PLAT_VK_OEM_PLUS, 0x0D, false, '=', '+'}, {PLAT_VK_BACK, 0x0E, false, 8, 8},
    {PLAT_VK_TAB, 0x0F, false, 9, 9}, {'Q', 0x10, false, 'q', 'Q'},
    {'W', 0x11, false, 'w', 'W'}, {'E', 0x12, false, 'e', 'E'},
    {'R', 0x13, false, 'r', 'R'}, {'T', 0x14, false, 't', 'T'},
    {'Y', 0x15, false, 'y', 'Y'}, {'U', 0x16, false, 'u', 'U'},
    {'I', 0x17, false, 'i', 'I'}, {'O', 0x18, false, 'o', 'O'},
    {'P', 0x19, false, 'p', 'P'}, {PLAT_VK_OEM_4, 0x1A, false, '[', '{'},
    {PLAT_VK_OEM_6, 0x1B, false, ']', '}'}, {PLAT_VK_RETURN, 0x1C, false, 13, 13},
    {PLAT_VK_CONTROL, 0x1D, false, 0, 0}, {'A', 0x1E, false, 'a', 'A'},
    {'S', 0x1F, false, 's', 'S'}, {'D', 0x20, false, 'd', 'D'},
    {'F', 0x21, false, 'f', 'F'}, {'G', 0x22, false, 'g', 'G'},
    {'H', 0x23, false, 'h', 'H'}, {'J', 0x24, false, 'j', 'J'},
    {'K', 0x25, false, 'k', 'K'}, {'L', 0x26, false, 'l', 'L'},
    {PLAT_VK_OEM_1, 0x27, false, ';', ':'}, {PLAT_VK_OEM_7, 0x28, false, '\'', '"'},
    {PLAT_VK_OEM_3, 0x29, false, '`', '~'}, {PLAT_VK_SHIFT, 0x2A, false, 0, 0},
    {PLAT_VK_OEM_5, 0x2B, false, '\\', '|'}, {'Z', 0x2C, false, 'z', 'Z'},
    {'X', 0x2D, false, 'x', 'X'}, {'C', 0x2E, false, 'c', 'C'},
    {'V', 0x2F, false, 'v', 'V'}, {'B', 0x30, false, 'b', 'B'},
    {'N', 0x31, false, 'n', 'N'}, {'M', 0x32, false, 'm', 'M'},
    {PLAT_VK_OEM_COMMA, 0x33, false, ',', '<'}, {PLAT_VK_OEM_PERIOD, 0x34, false, '.', '>'},
    {PLAT_VK_OEM_2, 0x35, false, '/', '?'}, {PLAT_VK_MULTIPLY, 0x37, false, '*', '*'},
    {PLAT_VK_MENU, 0x38, false, 0, 0}, {PLAT_VK_SPACE, 0x39, false, ' ', ' '},
    {PLAT_VK_CAPITAL, 0x3A, false, 0, 0},
    {PLAT_VK_F1 + 0, 0x3B, false, 0, 0}, {PLAT_VK_F1 + 1, 0x3C, false, 0, 0},
    {PLAT_VK_F1 + 2, 0x3D, false, 0, 0}, {PLAT_VK_F1 + 3, 0x3E, false, 0, 0},
    {PLAT_VK_F1 + 4, 0x3F, false, 0, 0}, {PLAT_VK_F1 + 5, 0x40, false, 0, 0},
    {PLAT_VK_F1 + 6, 0x41, false, 0, 0}, {PLAT_VK_F1 + 7, 0x42, false, 0, 0},
    {PLAT_VK_F1 + 8, 0x43, false, 0, 0}, {PLAT_VK_F1 + 9, 0x44, false, 0, 0},
    {PLAT_VK_NUMLOCK, 0x45, false, 0, 0}, {PLAT_VK_SCROLL, 0x46, false, 0, 0},
    {PLAT_VK_NUMPAD0 + 7, 0x47, false, 0, 0}, {PLAT_VK_NUMPAD0 + 8, 0x48, false, 0, 0},
    {PLAT_VK_NUMPAD0 + 9, 0x49, false, 0, 0}, {PLAT_VK_SUBTRACT, 0x4A, false, '-', '-'},
    {PLAT_VK_NUMPAD0 + 4, 0x4B, false, 0, 0}, {PLAT_VK_NUMPAD0 + 5, 0x4C, false, 0, 0},
    {PLAT_VK_NUMPAD0 + 6, 0x4D, false, 0, 0}, {PLAT_VK_ADD, 0x4E, false, '+', '+'},
    {PLAT_VK_NUMPAD0 + 1, 0x4F, false, 0, 0}, {PLAT_VK_NUMPAD0 + 2, 0x50, false, 0, 0},
    {PLAT_VK_NUMPAD0 + 3, 0x51, false, 0, 0}, {PLAT_VK_NUMPAD0 + 0, 0x52, false, 0, 0},
    {PLAT_VK_DECIMAL, 0x53, false, 0, 0},
    {PLAT_VK_F1 + 10, 0x57, false, 0, 0}, {PLAT_VK_F1 + 11, 0x58, false, 0, 0},
    {PLAT_VK_DIVIDE, 0x35, true, '/', '/'}, {PLAT_VK_PAUSE, 0x45, false, 0, 0},
    // the grey keys: same scan codes as the keypad, marked extended
    {PLAT_VK_HOME, 0x47, true, 0, 0}, {PLAT_VK_UP, 0x48, true, 0, 0},
    {PLAT_VK_PRIOR, 0x49, true, 0, 0}, {PLAT_VK_LEFT, 0x4B, true, 0, 0},
    {PLAT_VK_RIGHT, 0x4D, true, 0, 0}, {PLAT_VK_END, 0x4F, true, 0, 0},
    {PLAT_VK_DOWN, 0x50, true, 0, 0}, {PLAT_VK_NEXT, 0x51, true, 0, 0},
    {PLAT_VK_INSERT, 0x52, true, 0, 0}, {PLAT_VK_DELETE, 0x53, true, 0, 0},
};

// Linear search by virtual key, where the first matching row wins. The result points into the
// static table and so stays valid for the whole run; codes without a row, such as the mouse
// buttons or PLAT_VK_PACKET, give null.
static const tecla_t *busca_tecla(uint16_t vk)
{
    for (const tecla_t &t : s_teclado)
        if (t.vk == vk) return &t;
    return nullptr;
}

// extendida may be null when the caller does not need the flag. It is written even for an unknown
// key, as FALSO, so the caller need not set it beforehand.
uint8_t plat_tecla_scan(uint16_t vk, BOOL *extendida)
{
    const tecla_t *t = busca_tecla(vk);
    if (extendida) *extendida = (t && t->extendida) ? CIERTO : FALSO;
    return t ? t->scan : 0;
}

// The order of the tests matters: letters, keypad digits and Control combinations are settled
// before the table, whose rows know only plain and Shift. Alt without Control has no effect on the
// result. Caps Lock touches letters only, so '1' with it on is still '1'.
uint16_t plat_tecla_caracter(uint16_t vk, int modificadores, BOOL bloq_mayus, BOOL bloq_num)
{
    bool mayus = (modificadores & PLAT_MOD_MAYUS) != 0;
    bool control = (modificadores & PLAT_MOD_CONTROL) != 0;
    if (control && (modificadores & PLAT_MOD_ALT)) return 0;   // no third level on this layout
    if (vk >= 'A' && vk <= 'Z') {
        if (control) return (uint16_t)(vk - 'A' + 1);          // Ctrl+A is 1 ... Ctrl+Z 26
        // Shift and Caps Lock cancel each other: with both on, key 'A' gives 'a'. The comparison
        // with 0 turns any nonzero BOOL into plain true, so that the two sides can be compared.
        bool grande = mayus != (bloq_mayus != 0);
        return (uint16_t)(grande ? vk : vk - 'A' + 'a');
    }
    // Shift or Control suppresses the digit even with Num Lock on. With Num Lock alone,
    // PLAT_VK_NUMPAD0 + 7 gives '7'.
    if (vk >= PLAT_VK_NUMPAD0 && vk <= PLAT_VK_NUMPAD0 + 9)
        return (bloq_num && !mayus && !control) ? (uint16_t)('0' + vk - PLAT_VK_NUMPAD0) : 0;
    if (vk == PLAT_VK_DECIMAL) return (bloq_num && !mayus && !control) ? '.' : 0;
    // With Control held the table is never consulted, so keys not listed here, digits and Tab
    // among them, type nothing.
    if (control) {
        switch (vk) {
        case PLAT_VK_OEM_4: return 27;
        case PLAT_VK_OEM_5: return 28;
        case PLAT_VK_OEM_6: return 29;
        case PLAT_VK_BACK: return 127;
        case PLAT_VK_RETURN: return 10;
        case PLAT_VK_ESCAPE: return 27;
        case PLAT_VK_SPACE: return ' ';
        default: return 0;
        }
    }
    const tecla_t *t = busca_tecla(vk);
    if (t == nullptr) return 0;
    // Going through unsigned char keeps a character above 127 from being sign-extended into a
    // large 16-bit value where char is signed.
    return (uint16_t)(unsigned char)(mayus ? t->mayus : t->normal);
}

// Key and Shift that type the ANSI character c; false when the layout lacks it.
static bool tecla_de_caracter(unsigned char c, uint16_t *vk, bool *mayus)
{
    // Letters are worked out directly, and the choice of Shift takes Caps Lock as off. 'h' becomes
    // key 'H' without Shift, 'H' the same key with it.
    if (c >= 'a' && c <= 'z') { *vk = (uint16_t)(c - 'a' + 'A'); *mayus = false; return true; }
    if (c >= 'A' && c <= 'Z') { *vk = c; *mayus = true; return true; }
    for (const tecla_t &t : s_teclado) {
        // The skipped range covers the keypad digits and operators, so '+' is typed as Shift with
        // PLAT_VK_OEM_PLUS and '*' as Shift with '8'.
        if (t.vk >= PLAT_VK_NUMPAD0 && t.vk <= PLAT_VK_DIVIDE) continue;   // main keys only
        if (t.normal != 0 && (unsigned char)t.normal == c) { *vk = t.vk; *mayus = false; return true; }
        if (t.mayus != 0 && (unsigned char)t.mayus == c) { *vk = t.vk; *mayus = true; return true; }
    }
    return false;
}

// ---- The script ----

namespace {

// One script entry. When pausa is set only ms and vence count; otherwise only ev does. vence means
// nothing until fija_cabeza has handled the entry at the head.
typedef struct {
    bool pausa;
    uint64_t ms;          // length of a pause
    uint64_t vence;       // due time of a pause once it is at the head
    plat_evento_t ev;
} entrada_t;

}  // namespace

static std::deque<entrada_t> s_guion;
// Also set when the head is an event, which has no due time; it then only records that fija_cabeza
// has nothing left to do for this head. Whatever removes the head must clear it.
static bool s_vence_puesto = false;    // the head pause has its due time

// Starts the clock of a pause that has just become the head. The flag makes repeated calls
// harmless: entries queued behind a running pause do not start it again.
static void fija_cabeza(void)
{
    if (s_guion.empty() || s_vence_puesto) return;
    entrada_t &e = s_guion.front();
    if (e.pausa) {
        uint64_t ahora = plat_reloj_ms();
        // The sum is tested before it is made, so a huge pause cannot wrap round to an early time.
        // It stops at PLAT_RELOJ_NUNCA - 1, which keeps it distinct from the value that means no
        // event. A pause of 500 reaching the head at 1000 is due at 1500.
        e.vence = e.ms > PLAT_RELOJ_NUNCA - 1 - ahora ? PLAT_RELOJ_NUNCA - 1 : ahora + e.ms;
    }
    s_vence_puesto = true;
}

// Entries enter the script through here, so that a pause queued into an empty script gets its due
// time at once.
static void pon_en_guion(const entrada_t &e)
{
    s_guion.push_back(e);
    fija_cabeza();
}

static void pon_evento(const plat_evento_t &ev)
{
    entrada_t e{};
    e.ev = ev;
    pon_en_guion(e);
}

// The script must not be empty. Clearing the flag before fija_cabeza is what lets the next entry,
// if it is a pause, start counting now.
static void quita_cabeza(void)
{
    s_guion.pop_front();
    s_vence_puesto = false;
    fija_cabeza();
}

// Expired pauses are dropped and the search goes on, so a single call can pass a pause and return
// the event behind it. *ev is written only when the answer is CIERTO. A pause that follows another
// starts when the earlier one is dropped here, not when that one fell due.
BOOL plat_entrada_toma_evento(uint64_t ahora, plat_evento_t *ev)
{
    while (!s_guion.empty()) {
        entrada_t &e = s_guion.front();
        if (e.pausa) {
            if (ahora < e.vence) return FALSO;
            quita_cabeza();
            continue;
        }
        *ev = e.ev;
        // The event has to be copied out first, because e refers to the entry that this call
        // destroys.
        quita_cabeza();
        return CIERTO;
    }
    return FALSO;
}

// Looks ahead without taking anything, adding up the pauses before the first event. At time 1000,
// with a head pause due at 1500, a pause of 200 behind it and then an event, the answer is 1700. A
// head pause already overdue counts from ahora. A script holding only pauses answers
// PLAT_RELOJ_NUNCA, like an empty one.
uint64_t plat_entrada_proximo(uint64_t ahora)
{
    uint64_t cuando = ahora;
    for (const entrada_t &e : s_guion) {
        if (!e.pausa) return cuando;
        // the head pause has its due time; pauses behind it add their length
        cuando = (&e == &s_guion.front()) ? (e.vence > cuando ? e.vence : cuando)
                                          : (e.ms > PLAT_RELOJ_NUNCA - 1 - cuando ? PLAT_RELOJ_NUNCA - 1
                                                                                  : cuando + e.ms);
    }
    return PLAT_RELOJ_NUNCA;
}

void plat_entrada_tecla_pc(uint16_t vk, uint8_t scan, BOOL extendida, BOOL abajo, uint16_t caracter)
{
    plat_evento_t ev{};
    ev.tipo = PLAT_EVT_TECLA;
    ev.vk = vk;
    ev.scan = scan;
    ev.extendida = extendida ? CIERTO : FALSO;
    ev.abajo = abajo ? CIERTO : FALSO;
    ev.caracter = caracter;
    pon_evento(ev);
}

static void tecla_simple(uint16_t vk, BOOL abajo)
{
    BOOL ext = FALSO;
    uint8_t scan = plat_tecla_scan(vk, &ext);
    plat_entrada_tecla_pc(vk, scan, ext, abajo, 0);
}

void plat_entrada_tecla_abajo(uint16_t vk) { tecla_simple(vk, CIERTO); }
void plat_entrada_tecla_arriba(uint16_t vk) { tecla_simple(vk, FALSO); }

void plat_entrada_tecla(uint16_t vk)
{
    tecla_simple(vk, CIERTO);
    tecla_simple(vk, FALSO);
}

// Modifiers are released in the reverse of the order in which they went down, so the key's own
// down and up both lie inside them. Shift with one key queues four events.
void plat_entrada_tecla_con(uint16_t vk, int modificadores)
{
    if (modificadores & PLAT_MOD_MAYUS) tecla_simple(PLAT_VK_SHIFT, CIERTO);
    if (modificadores & PLAT_MOD_CONTROL) tecla_simple(PLAT_VK_CONTROL, CIERTO);
    if (modificadores & PLAT_MOD_ALT) tecla_simple(PLAT_VK_MENU, CIERTO);
    plat_entrada_tecla(vk);
    if (modificadores & PLAT_MOD_ALT) tecla_simple(PLAT_VK_MENU, FALSO);
    if (modificadores & PLAT_MOD_CONTROL) tecla_simple(PLAT_VK_CONTROL, FALSO);
    if (modificadores & PLAT_MOD_MAYUS) tecla_simple(PLAT_VK_SHIFT, FALSO);
}

void plat_entrada_escribe(const char *utf8)
{
    if (utf8 == nullptr) return;
    // The UTF-8 length is enough room: each character takes at least one byte there and exactly
    // one in the ANSI code page.
    std::vector<char> ansi(strlen(utf8) + 1);
    plat_utf8_a_ansi(utf8, ansi.data(), ansi.size());
    // A carriage return is not singled out below but finds Enter's row in the table, so "\r\n"
    // presses Enter twice.
    for (const char *p = ansi.data(); *p; p++) {
        unsigned char c = (unsigned char)*p;
        uint16_t vk = 0;
        bool mayus = false;
        if (c == '\n') { vk = PLAT_VK_RETURN; }
        else if (c == '\t') { vk = PLAT_VK_TAB; }
        else if (c == '\b') { vk = PLAT_VK_BACK; }
        else if (!tecla_de_caracter(c, &vk, &mayus)) {
            // The packet key has no scan code, and both its down and its up carry the character.
            plat_entrada_tecla_pc(PLAT_VK_PACKET, 0, FALSO, CIERTO, c);
            plat_entrada_tecla_pc(PLAT_VK_PACKET, 0, FALSO, FALSO, c);
            continue;
        }
        plat_entrada_tecla_con(vk, mayus ? PLAT_MOD_MAYUS : 0);
    }
}

// max is exclusive: for a width of 640, 700 becomes 639 and -5 becomes 0.
static int32_t acota(int32_t v, int32_t max)
{
    return v < 0 ? 0 : v >= max ? max - 1 : v;
}

void plat_entrada_mueve(int32_t x, int32_t y)
{
    plat_evento_t ev{};
    ev.tipo = PLAT_EVT_MUEVE;
    ev.x = acota(x, plat_pantalla_ancho());
    ev.y = acota(y, plat_pantalla_alto());
    pon_evento(ev);
}

// Position of the pointer once the events queued so far have been taken.
static void posicion_final(int32_t *x, int32_t *y);

// The position is fixed when the button is queued, not when it is taken. It comes from
// posicion_final, so a click queued right after a move lands on that move's target although the
// pointer has not got there yet.
static void boton(int b, BOOL abajo, BOOL doble)
{
    plat_evento_t ev{};
    ev.tipo = PLAT_EVT_BOTON;
    posicion_final(&ev.x, &ev.y);
    ev.boton = b;
    ev.abajo = abajo ? CIERTO : FALSO;
    ev.doble = doble ? CIERTO : FALSO;
    pon_evento(ev);
}

void plat_entrada_boton(int b, BOOL abajo)
{
    boton(b, abajo, FALSO);
}

void plat_entrada_clic(int32_t x, int32_t y, int b)
{
    plat_entrada_mueve(x, y);
    boton(b, CIERTO, FALSO);
    boton(b, FALSO, FALSO);
}

void plat_entrada_doble_clic(int32_t x, int32_t y, int b)
{
    plat_entrada_clic(x, y, b);
    boton(b, CIERTO, CIERTO);
    boton(b, FALSO, FALSO);
}

void plat_entrada_orden(uintptr_t ventana, uint32_t orden)
{
    plat_evento_t ev{};
    ev.tipo = PLAT_EVT_ORDEN;
    ev.ventana = ventana;
    ev.orden = orden;
    pon_evento(ev);
}

// The event's orden field carries the mouse message here, not a window command; the event type
// tells the two uses apart.
void plat_entrada_bandeja(uintptr_t ventana, uint32_t id, uint32_t mensaje_raton)
{
    plat_evento_t ev{};
    ev.tipo = PLAT_EVT_BANDEJA;
    ev.ventana = ventana;
    ev.id = id;
    ev.orden = mensaje_raton;
    pon_evento(ev);
}

void plat_entrada_activa(BOOL gana)
{
    plat_evento_t ev{};
    ev.tipo = PLAT_EVT_ACTIVA;
    // For this event type abajo means that the focus is gained.
    ev.abajo = gana;
    pon_evento(ev);
}

void plat_entrada_pausa(uint64_t ms)
{
    entrada_t e{};
    e.pausa = true;
    e.ms = ms;
    pon_en_guion(e);
}

int plat_entrada_pendientes(void)
{
    return (int)s_guion.size();
}

// The flag must be cleared with the queue; left set, the next pause queued would never get a due
// time and would count as already over.
void plat_entrada_vacia(void)
{
    s_guion.clear();
    s_vence_puesto = false;
}

// ---- Key state and pointer ----

static uint8_t s_teclas[256];
static bool s_teclas_iniciadas = false;
static plat_punto_t s_puntero = {0, 0};

// Runs on first use, so the key state is right even if plat_entrada_reinicia was never called.
static void inicia_teclas(void)
{
    if (s_teclas_iniciadas) return;
    s_teclas_iniciadas = true;
    memset(s_teclas, 0, sizeof s_teclas);
    s_teclas[PLAT_VK_NUMLOCK] = 0x01;
}

// Repeated downs of a held key leave the toggle alone, because bit 7 is already set. Num Lock
// starts at 0x01; a press makes it 0x80 and the release 0x00, which is off. Codes above 255 are
// ignored, as the table ends there.
void plat_entrada_registra_tecla(uint16_t vk, BOOL abajo)
{
    inicia_teclas();
    if (vk > 255) return;
    uint8_t &t = s_teclas[vk];
    if (abajo) {
        if (!(t & 0x80)) t ^= 0x01;   // a new press flips the toggle
        t |= 0x80;
    } else {
        t &= (uint8_t)~0x80;
    }
}

void plat_entrada_registra_puntero(int32_t x, int32_t y)
{
    s_puntero.x = acota(x, plat_pantalla_ancho());
    s_puntero.y = acota(y, plat_pantalla_alto());
}

int16_t plat_tecla_estado(uint16_t vk)
{
    inicia_teclas();
    if (vk > 255) return 0;
    uint8_t t = s_teclas[vk];
    // Bit 7 of the stored byte moves to bit 15, which makes the int16_t negative while the key is
    // down.
    return (int16_t)(((t & 0x80) ? 0x8000 : 0) | (t & 0x01));
}

void plat_cursor_posicion(plat_punto_t *pt)
{
    if (pt) *pt = s_puntero;
}

void plat_cursor_pon_posicion(int32_t x, int32_t y)
{
    plat_entrada_registra_puntero(x, y);
}

// The last pointer event in the script wins; with none queued, the present pointer is the answer.
// Pauses are passed over, since their ev holds no position.
static void posicion_final(int32_t *x, int32_t *y)
{
    *x = s_puntero.x;
    *y = s_puntero.y;
    for (const entrada_t &e : s_guion)
        if (!e.pausa && (e.ev.tipo == PLAT_EVT_MUEVE || e.ev.tipo == PLAT_EVT_BOTON)) {
            *x = e.ev.x;
            *y = e.ev.y;
        }
}

// ---- Cursors ----

namespace {

// Entries are added but never removed or reordered, because handles are positions in the table.
// idc also separates the two kinds in searches, so a file named "flecha" is not taken for the
// system shape.
typedef struct {
    int idc;              // system shape, or 0 for a file
    std::string nombre;
} cursor_t;

}  // namespace

static std::vector<cursor_t> s_cursores;   // handle i+1 is entry i
static plat_cursor_t s_cursor_actual = nullptr;
static int s_num_cambios = 0;

// Indexed by the PLAT_IDC_* value, so the order must follow that enum: PLAT_IDC_CRUZ is 3 and
// gives "cruz". Entry 0 only fills the place, as the shapes start at 1.
static const char *const s_nombres_sistema[] = {
    "", "flecha", "espera", "cruz", "texto", "ns", "eo", "todas", "prohibido", "mano", "arranque"
};

// Adding 1 keeps the first entry's handle different from null.
static plat_cursor_t mango(size_t i)
{
    return (plat_cursor_t)(uintptr_t)(i + 1);
}

// Null and numbers outside the table give nullptr. The pointer returned must not be kept across an
// addition to s_cursores, which may move the entries; the handle itself stays good.
static const cursor_t *del_mango(plat_cursor_t c)
{
    uintptr_t i = (uintptr_t)c;
    return (i >= 1 && i <= s_cursores.size()) ? &s_cursores[i - 1] : nullptr;
}

// The entry is made at the first request and found again afterwards, so a shape has one handle,
// whose number depends on the order of requests. The range check also guards the index into
// s_nombres_sistema.
plat_cursor_t plat_cursor_sistema(int idc)
{
    if (idc < PLAT_IDC_FLECHA || idc > PLAT_IDC_ARRANQUE) return nullptr;
    for (size_t i = 0; i < s_cursores.size(); i++)
        if (s_cursores[i].idc == idc) return mango(i);
    s_cursores.push_back(cursor_t{idc, s_nombres_sistema[idc]});
    return mango(s_cursores.size() - 1);
}

// The file is checked on each call, before the table is searched, so a path loaded earlier gives
// null once its file is gone. Paths are compared as given: two spellings of one file get two
// handles.
plat_cursor_t plat_cursor_carga_fichero(const char *ruta)
{
    if (ruta == nullptr || *ruta == '\0') return nullptr;
    char sistema[VELK_MAX_PATH * 4];
    if (plat_ruta_sistema(ruta, sistema, sizeof sistema) != 0) return nullptr;
    if (plat_existe(sistema) != 1 || plat_es_directorio(sistema) == 1) return nullptr;
    for (size_t i = 0; i < s_cursores.size(); i++)
        if (s_cursores[i].idc == 0 && s_cursores[i].nombre == ruta) return mango(i);
    s_cursores.push_back(cursor_t{0, ruta});
    return mango(s_cursores.size() - 1);
}

// Shares entries with plat_cursor_carga_fichero, so both give the same handle for the same path,
// but this one does not look for the file. ruta must not be null, as it is compared with and
// copied into a std::string.
plat_cursor_t plat_cursor_registra_forma(const char *ruta)
{
    for (size_t i = 0; i < s_cursores.size(); i++)
        if (s_cursores[i].idc == 0 && s_cursores[i].nombre == ruta) return mango(i);
    s_cursores.push_back(cursor_t{0, ruta});
    return mango(s_cursores.size() - 1);
}

// A handle outside the table is treated as null. Setting the shape already shown is not counted:
// arrow, arrow, null from a fresh start makes two changes.
plat_cursor_t plat_cursor_pon(plat_cursor_t cursor)
{
    if (cursor != nullptr && del_mango(cursor) == nullptr) cursor = nullptr;
    plat_cursor_t anterior = s_cursor_actual;
    if (cursor != s_cursor_actual) s_num_cambios++;
    s_cursor_actual = cursor;
    return anterior;
}

plat_cursor_t plat_cursor_actual(void)
{
    return s_cursor_actual;
}

// The text belongs to the cursor table; copy it if it must outlast the adding of another cursor,
// which may move the strings.
const char *plat_cursor_nombre(plat_cursor_t cursor)
{
    const cursor_t *c = del_mango(cursor);
    return c ? c->nombre.c_str() : "";
}

int plat_cursor_num_cambios(void)
{
    return s_num_cambios;
}

// The cursor table is kept on purpose of its handles: those obtained before a reset still name the
// same shapes afterwards.
void plat_entrada_reinicia(void)
{
    plat_entrada_vacia();
    // Clearing the flag makes inicia_teclas do its work again instead of returning at once.
    s_teclas_iniciadas = false;
    inicia_teclas();
    s_puntero = plat_punto_t{0, 0};
    s_cursor_actual = nullptr;
    s_num_cambios = 0;
}
