#include "art/lib/draw/people.h"

#include <algorithm>

namespace art::draw {

void person(Sketch& s, const Box& b, const PersonLook& look) {
    const double armWidth = b.len(9);
    s.shadow(b.r(18, 90, 64, 10));
    // Legs and shoes under the coat.
    s.rect(b.r(34, 70, 13, 25), look.trousers);
    s.rect(b.r(53, 70, 13, 25), look.trousers);
    s.ellipse(b.r(28, 93, 20, 6), darker(look.trousers, 0.45));
    s.ellipse(b.r(52, 93, 20, 6), darker(look.trousers, 0.45));
    // The arms behind the coat's sleeves: from the shoulders to the hands.
    auto arm = [&](rt::Point shoulder, rt::Point hand) {
        s.line({shoulder, hand}, kInk, armWidth + 4);
        s.line({shoulder, hand}, look.coat, armWidth);
        s.circle(hand, b.len(6), look.skin);
    };
    rt::Point left = b.at(30, 34), right = b.at(70, 34);
    switch (look.arms) {
        case Arms::Down:
            arm(left, b.at(21, 74));
            arm(right, b.at(79, 74));
            break;
        case Arms::Up:
            arm(left, b.at(12, 10));
            arm(right, b.at(88, 10));
            break;
        case Arms::Out:
            arm(left, b.at(21, 74));
            arm(right, b.at(90, 52));
            break;
    }
    // The coat, lit from the left, its buttons down the front.
    s.round(b.r(26, 28, 48, 46), b.len(12), look.coat);
    s.noOutline().round(b.r(56, 30, 16, 42), b.len(8), darker(look.coat, 0.15)).outline();
    for (int i = 0; i < 3; ++i) s.circle(b.at(50, 38 + i * 11.0), b.len(2), lighter(look.coat, 0.45));
    // Neck, head, hair, face: the head round whatever the box's shape.
    s.rect(b.r(45, 22, 10, 8), darker(look.skin, 0.08));
    const rt::Point c = b.at(50, 14);
    const double r = std::min(b.area.width * 0.15, b.area.height * 0.11);
    auto at = [&](double dx, double dy) { return rt::Point{c.x + dx * r, c.y + dy * r}; };
    s.circle(c, r, look.skin);
    s.polygon({at(-1, 0.1), at(-0.9, -0.6), at(-0.4, -1.05), at(0.4, -1.05), at(0.9, -0.6), at(1, 0.1), at(0.7, -0.45),
               at(-0.7, -0.45)},
              look.hair);
    s.noOutline();
    s.circle(at(-0.35, 0), r * 0.1, kInk);
    s.circle(at(0.35, 0), r * 0.1, kInk);
    s.outline();
    if (look.smiling)
        s.line(arc(at(0, 0.3), r * 0.35, r * 0.25, 20, 160), kInk, 2);
    else
        s.line({at(-0.25, 0.5), at(0.25, 0.5)}, kInk, 2);
}

}  // namespace art::draw
